#include "interactive.h"

#include "fault.h"
#include "feedback.h"
#include "files.h"
#include "host.h"
#include "judge_limits.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace judge {

Outcome run_interactive(Box &box, const OutputValidator &judges, const Test &test,
                        const std::string &input, const RunRequest &base,
                        const std::string &dir, const std::string &program, bool verbose,
                        bool output_sum)
{
    // to: the validator's output, the solution's input; from: the solution's output, read by
    // judge, which counts it against the output limit and hands it on to the validator.
    // stop: written once the validator has ended without accepting, which decides the verdict:
    // the solution's run ends then (one that spins on after its rejection would hold its
    // worker to the limit, and its time would count towards an inferred limit).
    int to[2], from[2], on[2], stop[2];
    if (pipe2(to, O_CLOEXEC) != 0 || pipe2(from, O_CLOEXEC) != 0 || pipe2(on, O_CLOEXEC) != 0 ||
        pipe2(stop, O_CLOEXEC) != 0)
        fault(std::string("cannot make pipes: ") + std::strerror(errno));
    std::vector<std::string> argv = output_validator_argv(judges, input, test, dir);
    HostLimits limits = interactive_validator_limits(base.limits, judges.address_space_mb,
                                                     judges.guarantees);
    int err = open_or_fail(dir + "/validator.out", O_WRONLY | O_CREAT | O_TRUNC);
    HostProcess validator = start_host(argv, dir, on[0], to[1], err, limits);
    close(err);
    close(on[0]);
    close(to[1]);

    std::atomic<bool> flooded{false};
    long long total = 0; // relayed: read once the relay is joined
    std::thread relay([&] {
        static thread_local char buf[65536];
        bool open = true;
        for (;;) {
            ssize_t n = read(from[0], buf, sizeof buf);
            if (n <= 0)
                break;
            total += n;
            if (total > base.limits.output_bytes) {
                flooded = true;
                break;
            }
            for (ssize_t done = 0; open && done < n;) {
                ssize_t w = write(on[1], buf + done, (size_t)(n - done));
                if (w < 0) {
                    open = false; // the validator is gone: the rest is read and dropped
                    close(on[1]);
                }
                done += w > 0 ? w : 0;
            }
        }
        if (open)
            close(on[1]);
        close(from[0]);
    });
    HostEnd end;
    std::thread waiter([&] {
        end = wait_host(validator);
        if (end.timed_out || end.signal != 0 || end.status != 42)
            (void)!write(stop[1], "", 1);
    });

    RunRequest request = base;
    request.stdin_pipe = to[0];
    request.stdout_pipe = from[1];
    request.stop_fd = stop[0];
    RunReport report = box.run(request);
    // Who ended first: the validator, when it had ended by the time the solution's run was
    // over (reaped by the waiter already, or waiting to be).
    siginfo_t info{};
    bool validator_first =
        waitid(P_PID, (id_t)validator.pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0
            ? info.si_pid == validator.pid
            : errno == ECHILD;
    // The validator's output to a solution that has ended is read and dropped until the
    // validator ends, as problemtools keeps that pipe open: a solution that stops reading
    // early (and may still be accepted) gives the validator neither a broken pipe nor a
    // full one.
    std::atomic<bool> validator_ended{false};
    std::thread dropper([&] {
        static thread_local char buf[65536];
        struct pollfd p = {to[0], POLLIN, 0};
        while (!validator_ended)
            if (poll(&p, 1, 20) > 0 && read(to[0], buf, sizeof buf) == 0)
                break;
    });
    close(from[1]);
    relay.join();
    waiter.join();
    validator_ended = true;
    dropper.join();
    close(to[0]);
    close(stop[0]);
    close(stop[1]);
    if (flooded || (output_sum && total + written_to(base.stderr_fd) > base.limits.output_bytes))
        report.output_exceeded = true;

    ValidatorEnd v;
    v.status = end.status;
    v.signal = end.signal;
    v.timed_out = end.timed_out;
    v.first = validator_first;
    v.message = judge_message(dir);
    Outcome out;
    out.ran = true;
    out.dir = dir;
    out.cpu_ms = report.cpu_ms;
    out.wall_ms = report.wall_ms;
    out.peak_bytes = report.peak_bytes;
    out.verdict = interactive_verdict(report, request.limits, v, program,
                                      "the output validator " + judges.name, test.input);
    if (verbose)
        out.details = std::string("    ") + (v.first ? "the validator" : "the solution") +
                      " exited first\n";
    return out;
}

} // namespace judge
