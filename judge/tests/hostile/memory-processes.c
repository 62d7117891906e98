// Holds 150 MB in each of four processes under a memory limit of 256 MiB: the memory
// controller counts them together; without it, a run may not start a process.
// options: -m 256 -t 2
// expect: ^sample/1 +MEMORY LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
int main(void)
{
    for (int i = 0; i < 3; i++)
        if (fork() == 0)
            break;
    volatile char *p = malloc(150 << 20);
    if (!p)
        return 3;
    for (long i = 0; i < 150 << 20; i += 4096)
        p[i] = 1;
    sleep(3);
    while (wait(NULL) > 0) {
    }
    return 0;
}
