// measure COMMAND [ARG...]: runs the command and writes its peak resident memory in KiB
// and its elapsed time in seconds ("12345 0.250") to standard error; exits with the
// command's exit status (128 + N after signal N).
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: measure COMMAND [ARG...]\n", stderr);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status;
    rusage usage;
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        std::perror("measure");
        return 2;
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%ld %.3f\n", usage.ru_maxrss, elapsed.count());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
