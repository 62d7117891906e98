// Ignores SIGCHLD, so that its children are reaped unseen, and starts 8 children that burn
// 0.9 s of CPU time each: under a CPU limit of 1 s, the run's CPU time must count them all
// (or the second process must be refused).
#include <signal.h>
#include <time.h>
#include <unistd.h>

static double cpu_seconds(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

int main(void)
{
    signal(SIGCHLD, SIG_IGN);
    for (int i = 0; i < 8; i++)
        if (fork() == 0) {
            while (cpu_seconds() < 0.9) {
            }
            _exit(0);
        }
    struct timespec wait = {2, 0};
    nanosleep(&wait, 0);
    return 0;
}
