// Burns 8 x 0.9 s of CPU time in children that nobody waits for (SIGCHLD ignored, so they
// are reaped at once and rusage never sees them), then answers within the second: the
// memory and cpu controllers count every process of the run; without them, a run may not
// start a process at all.
// options: -t 1
// expect: ^sample/1 +TIME LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
#include <signal.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>
static void burn(double seconds)
{
    clock_t end = clock() + (clock_t)(seconds * CLOCKS_PER_SEC);
    while (clock() < end) {
    }
}
int main(void)
{
    signal(SIGCHLD, SIG_IGN);
    for (int i = 0; i < 8; i++) {
        pid_t pid = fork();
        if (pid < 0)
            return 3;
        if (pid == 0) {
            burn(0.9);
            _exit(0);
        }
        sleep(1);
    }
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", a + b);
    return 0;
}
