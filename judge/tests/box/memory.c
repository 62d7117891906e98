// memory processes: four processes of 150 MB each, which pass a limit of 256 MB together;
// memory memfd: 600 MB in memfds of 8 MB each (the file size limit), mapped and closed,
// outside the address space (prints refused when memfd_create is refused, else written).
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    size_t mb = 1 << 20;
    if (argc > 1 && strcmp(argv[1], "memfd") == 0) {
        char *block = calloc(1, mb);
        for (int i = 0; i < 75; i++) {
            int fd = memfd_create("fill", 0);
            if (fd < 0) {
                puts("refused");
                return 0;
            }
            for (int j = 0; j < 8; j++)
                if (write(fd, block, mb) != (ssize_t)mb)
                    return 1;
            if (mmap(0, 8 * mb, PROT_READ, MAP_SHARED, fd, 0) == MAP_FAILED)
                return 1;
            close(fd);
        }
        puts("written");
        return 0;
    }
    for (int i = 0; i < 3; i++)
        if (fork() == 0)
            break;
    volatile char *p = malloc(150 * mb);
    for (size_t i = 0; p && i < 150 * mb; i += 4096)
        p[i] = 1;
    sleep(2);
    while (wait(0) > 0) {
    }
    return 0;
}
