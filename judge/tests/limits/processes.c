// Starts children until the process limit (64) refuses one, and then ends with status 3.
// Its time limit of 2 s leaves the process limit the only one it can reach, however loaded
// the machine.
// options: -t 2
// expect: ^sample/1 +RUN ERROR: exit status 3
// expect: ^processes\.c: RUN ERROR: exit status 3
// expect-unprivileged: ^sample/1 +RUN ERROR: a new process, refused without CPU accounting
#include <unistd.h>
int main(void)
{
    for (int i = 0; i < 1000; i++) {
        pid_t pid = fork();
        if (pid < 0)
            return 3;
        if (pid == 0) {
            pause();
            _exit(0);
        }
    }
    return 0;
}
