/* starts N IN OUT PROGRAM [ARG...]: the floor that bench/judge holds judge's cost of a test
 * against. Starts PROGRAM N times, one after the other, each a fork and an exec with
 * standard input from the file IN and standard output into the file OUT (made anew each
 * time), and waits for each; exits 1 when a start fails or PROGRAM exits with a status
 * other than 0, 42 or 43 (a validator's verdicts). A benchmark's tool, not a test. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 5 || atoi(argv[1]) <= 0) {
        fprintf(stderr, "usage: starts N IN OUT PROGRAM [ARG...]\n");
        return 2;
    }
    for (int n = atoi(argv[1]); n > 0; n--) {
        pid_t pid = fork();
        if (pid == 0) {
            int in = open(argv[2], O_RDONLY);
            int out = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0)
                _exit(127);
            execv(argv[4], argv + 4);
            _exit(127);
        }
        int status;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 42 && WEXITSTATUS(status) != 43)) {
            fprintf(stderr, "starts: %s failed\n", argv[4]);
            return 1;
        }
    }
    return 0;
}
