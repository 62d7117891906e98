// Holds 600 MB in memfd files, which no address-space limit sees, under a limit of 256
// MiB: the memory controller counts their pages; without it, memfd_create is refused and
// the solution ends with status 3.
// options: -m 256 -t 2
// expect: ^sample/1 +MEMORY LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: exit status 3
#define _GNU_SOURCE
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
int main(void)
{
    static char block[1 << 20];
    memset(block, 1, sizeof block);
    for (int f = 0; f < 6; f++) {
        int fd = memfd_create("hold", 0);
        if (fd < 0)
            return 3;
        for (int i = 0; i < 100; i++)
            if (write(fd, block, sizeof block) != (ssize_t)sizeof block)
                return 4;
    }
    sleep(3);
    return 0;
}
