/*
 * Turns the raw ends of processes into verdicts. run_verdict() looks at the solution's run and
 * either names a failure or returns nothing, which leaves the decision to a validator, whose exit
 * validator_verdict() translates. interactive_verdict() combines both for a pair that ran
 * together. Trouble on the judge's side, in the sandbox or a validator, goes to fault() and never
 * becomes a verdict on the submission.
 */
#include "verdict.h"

#include "fault.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace judge {

Verdict make_verdict(Kind kind, std::string text)
{
    // A rejection with an empty message thus still reads WRONG ANSWER. run_error and no_answer
    // have no default, so their callers must pass a text.
    if (text.empty()) {
        switch (kind) {
        case Kind::correct: text = "CORRECT!"; break;
        case Kind::rejected: text = "WRONG ANSWER"; break;
        case Kind::time_limit: text = "TIME LIMIT EXCEEDED"; break;
        case Kind::memory_limit: text = "MEMORY LIMIT EXCEEDED"; break;
        case Kind::output_limit: text = "OUTPUT LIMIT EXCEEDED"; break;
        case Kind::compile_error: text = "COMPILE ERROR"; break;
        case Kind::run_error:
        case Kind::no_answer: break;
        }
    }
    return Verdict{kind, std::move(text)};
}

std::optional<Verdict> run_verdict(const RunReport &r, const Limits &limits, const std::string &answer_file,
                    const std::string &program)
{
    // The order of the tests matters from here on: a run stopped at a limit may also show a signal
    // or a bad exit status, and the limit is the more telling cause.
    if (r.memory_exceeded)
        return make_verdict(Kind::memory_limit);
    if (!r.ok)
        fault("the sandbox failed: " + r.error);
    if (r.exec_errno != 0)
        fault("cannot start " + program + " in the sandbox (errno " +
                                std::to_string(r.exec_errno) +
                                "): is its interpreter outside the system directories?");
    // The limit itself is allowed: with 2 seconds, 2000 ms passes and 2001 ms does not. SIGXCPU,
    // the kernel's signal for spent CPU time, counts whatever was measured.
    bool cpu_exceeded = (double)r.cpu_ms > limits.cpu_seconds * 1000 || r.signal == SIGXCPU;
    // Only the wall clock ran out, so the text says so; a run that also passed its CPU limit gets
    // the plain verdict below.
    if (r.wall_exceeded && !cpu_exceeded) {
        char clock[128];
        if (starved(r, limits))
            std::snprintf(clock, sizeof clock,
                          " (wall clock %.2f s, starved: it waited %.2f s for a CPU, %d runs)",
                          (double)r.wall_ms / 1000, (double)r.wait_ms / 1000, most_starved_runs);
        else
            std::snprintf(clock, sizeof clock, " (wall clock %.2f s)", (double)r.wall_ms / 1000);
        return make_verdict(Kind::time_limit, "TIME LIMIT EXCEEDED" + std::string(clock));
    }
    if (r.wall_exceeded || cpu_exceeded)
        return make_verdict(Kind::time_limit);
    if (r.output_exceeded || r.signal == SIGXFSZ)
        return make_verdict(Kind::output_limit);
    // Tested before signal and exit status, since a program that is refused a process may well
    // crash or exit with an error because of it.
    if (r.process_refused)
        return make_verdict(Kind::run_error,
                            "RUN ERROR: a new process, refused without CPU accounting");
    if (r.signal != 0) {
        // sigabbrev_np gives null for a number it does not know.
        const char *name = sigabbrev_np(r.signal);
        return make_verdict(Kind::run_error, "RUN ERROR: signal " + std::to_string(r.signal) +
                                                 " (" + (name ? name : "?") + ")");
    }
    if (r.exit_status != 0)
        return make_verdict(Kind::run_error,
                            "RUN ERROR: exit status " + std::to_string(r.exit_status));
    // An empty answer_file means that no file is expected, as in interactive_verdict().
    if (!answer_file.empty() && r.answer != Answer::regular)
        return make_verdict(Kind::no_answer, "NO ANSWER: no regular file " + answer_file);
    return std::nullopt;
}

bool starved(const RunReport &r, const Limits &limits)
{
    // Holds only for a run that used up its wall clock but not its CPU time, having waited for a
    // CPU for at least a third of the wall limit: with 6 seconds, from 2000 ms of waiting.
    return r.ok && r.wall_exceeded && (double)r.cpu_ms <= limits.cpu_seconds * 1000 &&
           r.signal != SIGXCPU && (double)r.wait_ms * 3 >= limits.wall_seconds * 1000;
}

Verdict validator_verdict(int status, int signal, const std::string &message,
                          const std::string &what, const std::string &on, const std::string &output)
{
    if (signal == 0 && status == 42)
        return make_verdict(Kind::correct);
    if (signal == 0 && status == 43)
        return make_verdict(Kind::rejected, message);
    // A crash, or an exit such as 0 or 1, says nothing about the answer, so it must not pass for a
    // rejection.
    fault(what + " " + validator_end_text(status, signal) + " on " + on + " (42 or 43 expected)" +
          (output.empty() ? "" : ": " + output));
}

std::string validator_end_text(int status, int signal)
{
    if (signal)
        return "died of signal " + std::to_string(signal);
    // The shell's status for a command it cannot find: a run script that calls a program by
    // a path relative to its own directory, which is not the working directory of its run.
    if (status == 127)
        return "exited with status 127: a command of its run script was not found";
    return "exited with status " + std::to_string(status);
}

Verdict interactive_verdict(const RunReport &solution, const Limits &limits,
                            const ValidatorEnd &v, const std::string &program,
                            const std::string &what, const std::string &on)
{
    if (v.timed_out)
        fault(what + " passed its wall-clock limit on " + on);
    // Judged before the solution's run is looked at, so a validator that broke down is a fault
    // even when the solution crashed as well.
    Verdict judged = validator_verdict(v.status, v.signal, v.message, what, on);
    // A rejection with first set outranks the solution's own failure. Otherwise a failure of the
    // run, such as a time limit, replaces what the validator said, acceptance included.
    if (judged.kind == Kind::rejected && v.first)
        return judged;
    std::optional<Verdict> run = run_verdict(solution, limits, "", program);
    return run ? *run : judged;
}


std::string expected_text(const std::string &kind)
{
    if (kind == "accepted")
        return "CORRECT! on every test";
    if (kind == "wrong_answer")
        return "a rejection";
    if (kind == "time_limit_exceeded")
        return "TIME LIMIT EXCEEDED";
    if (kind == "run_time_error")
        return "a RUN ERROR";
    // An unknown kind has no text here, and as_expected() matches it with no verdict.
    return "";
}

bool as_expected(const std::string &kind, const Verdict &v)
{
    // A memory limit passes for a run_time_error, but an output limit or a missing answer fits
    // none of the four kinds.
    return (kind == "accepted" && v.kind == Kind::correct) ||
           (kind == "wrong_answer" && v.kind == Kind::rejected) ||
           (kind == "time_limit_exceeded" && v.kind == Kind::time_limit) ||
           (kind == "run_time_error" && (v.kind == Kind::run_error || v.kind == Kind::memory_limit));
}

} // namespace judge
