// A run waited for, killed and reaped (box_wait.h).
#include "box_wait.h"

#include "box_fault.h"
#include "clock.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace judge::box {

void wait_program(const Options &opt, pid_t child, const wire::Run &run, int chld,
                  int status_pipe, wire::Ended &ended, struct rusage &ru)
{
    double deadline = monotonic_seconds() + run.wall_seconds;
    struct pollfd fds[2] = {{chld, POLLIN, 0}, {sock, POLLIN, 0}};
    for (;;) {
        int status;
        struct rusage r;
        for (pid_t pid; (pid = wait4(-1, &status, WNOHANG, &r)) > 0;)
            if (pid == child) {
                ru = r;
                int program_status; // else the run init's own: it failed before the program
                if (!opt.plain_dir && read(status_pipe, &program_status, sizeof program_status) ==
                                          (ssize_t)sizeof program_status)
                    status = program_status;
                if (WIFEXITED(status))
                    ended.exit_status = WEXITSTATUS(status);
                else if (WIFSIGNALED(status))
                    ended.signal = WTERMSIG(status);
                return;
            }
        double left = deadline - monotonic_seconds();
        if (left <= 0) {
            ended.wall_exceeded = true;
            return;
        }
        if (poll(fds, 2, (int)std::ceil(left * 1000)) < 0 && errno != EINTR)
            fail("poll");
        if (fds[0].revents) {
            struct signalfd_siginfo info;
            if (read(chld, &info, sizeof info) < 0 && errno != EAGAIN)
                fail("reading SIGCHLD");
        }
        if (fds[1].revents) {
            wire::Message m;
            int got = wire::receive(sock, m);
            wire::close_all(m.fds);
            if (got <= 0)
                std::exit(0); // judge is gone: the namespace ends with its init
            if (m.kind == wire::stop) {
                ended.stopped = true;
                return;
            }
        }
    }
}

void kill_run(const Options &opt, pid_t child, bool reaped, struct rusage &ru)
{
    if (opt.plain_dir) {
        kill(-child, SIGKILL);
        kill(child, SIGKILL);
        while (!reaped && wait4(child, nullptr, 0, &ru) < 0 && errno == EINTR) {
        }
        return;
    }
    for (;;) {
        kill(-1, SIGKILL);
        struct rusage r;
        pid_t pid = wait4(-1, nullptr, 0, &r);
        if (pid == child)
            ru = r;
        if (pid < 0 && errno == ECHILD)
            return;
    }
}

} // namespace judge::box
