// Holds 150 MB in each of four processes under a memory limit of 256 MiB: the memory
// controller counts them together; without it, a run may not start a process.
// options: -m 256 -t 2
// expect: ^sample/1 +MEMORY LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
int main(void)
{
    for (int i = 0; i < 3; i++)
        if (fork() == 0)
            break;
    char *p = malloc(150 << 20);
    if (!p)
        return 3;
    memset(p, 1, 150 << 20);
    sleep(3);
    while (wait(NULL) > 0) {
    }
    return 0;
}
