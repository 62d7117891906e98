// Holds 40 MB in memfd files, which no address-space limit sees, beside 30 MB of its own,
// under the package's memory limit of 64 MiB: the memory controller counts the files'
// pages with the rest; without it, memfd_create is refused and the solution ends with
// status 3. (Each file is also bounded by the file-size limit, and their number by the
// open-files limit.)
// options: -t 2
// expect: ^sample/1 +MEMORY LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: exit status 3
#define _GNU_SOURCE
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
int main(void)
{
    static char block[1 << 19];
    memset(block, 1, sizeof block);
    for (int f = 0; f < 40; f++) {
        int fd = memfd_create("hold", 0);
        if (fd < 0)
            return 3;
        for (int i = 0; i < 2; i++)
            if (write(fd, block, sizeof block) != (ssize_t)sizeof block)
                return 4;
    }
    volatile char *own = malloc(30 << 20);
    if (!own)
        return 5;
    for (long i = 0; i < 30 << 20; i += 4096)
        own[i] = 1;
    sleep(3);
    return 0;
}
