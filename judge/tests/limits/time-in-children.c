// Spreads its work over children, each within the time limit, that together pass it: three
// children, one after another, each burning 0.06 s of CPU time under a limit of 0.1 s.
// options: -t 0.1
// expect: ^sample/1 +TIME LIMIT EXCEEDED
// expect: ^time-in-children\.c: TIME LIMIT EXCEEDED
// expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
int main(void)
{
    for (int i = 0; i < 3; i++) {
        pid_t pid = fork();
        if (pid < 0)
            return 3;
        if (pid == 0) {
            clock_t end = clock() + CLOCKS_PER_SEC * 6 / 100;
            while (clock() < end) {
            }
            _exit(0);
        }
        waitpid(pid, NULL, 0);
    }
    return 0;
}
