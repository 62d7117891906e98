// Verdicts: how a run's report, the limits and the validator's exit turn into the verdict
// that a row shows, in the order of precedence that judging systems use. Functions of their
// arguments alone; what shows a fault on the judges' side (a sandbox that failed, a validator
// that exited with neither 42 nor 43) throws it as a Fault (fault.h), never as a verdict.
#pragma once

#include "sandbox.h"

#include <optional>
#include <string>

namespace judge {

enum class Kind {
    correct,        // CORRECT!
    rejected,       // the validator's reason (exit 43)
    time_limit,     // TIME LIMIT EXCEEDED
    memory_limit,   // MEMORY LIMIT EXCEEDED
    output_limit,   // OUTPUT LIMIT EXCEEDED
    run_error,      // RUN ERROR: ...
    no_answer,      // NO ANSWER: no regular file BASE.out
    compile_error,  // COMPILE ERROR
};

struct Verdict {
    Kind kind = Kind::correct;
    std::string text;  // as the row shows it
};

Verdict make_verdict(Kind kind, std::string text = "");

// The verdict of a run from its report alone, or none when the run decides nothing (the
// answer goes to the output validator). answer_file is the answer's name under the file
// convention, "" for standard output; program names the solution for a fault.
std::optional<Verdict> run_verdict(const RunReport &report, const Limits &limits, const std::string &answer_file,
                    const std::string &program);

// Whether a run was starved rather than slow: the wall clock ended it within its CPU time
// while it waited for a CPU at least a third of that wall-clock limit (a run that sleeps
// waits for none). Such a run says little of the solution: it is run again, up to
// most_starved_runs runs in all, and the last one's row says it was starved.
bool starved(const RunReport &report, const Limits &limits);
constexpr int most_starved_runs = 3;

// The verdict of an output validator that exited with status (or died by signal), with the
// first line of its judgemessage.txt, the rejection's reason ("": WRONG ANSWER); what names
// the validator and on the test's input; output, what the validator wrote, ends the fault
// of any other exit.
Verdict validator_verdict(int status, int signal, const std::string &message,
                          const std::string &what, const std::string &on,
                          const std::string &output = "");

// How a validator that exited with neither 42 nor 43 ended, as a fault says it.
std::string validator_end_text(int status, int signal);

// How the validator of an interactive run ended.
struct ValidatorEnd {
    int status = -1;         // exit status, or -1
    int signal = 0;          // the signal that ended it, or 0
    bool timed_out = false;  // killed at its wall-clock limit
    bool first = false;      // it exited before the solution did
    std::string message;     // first line of judgemessage.txt
};

// An interactive run: the validator's fault first, then its rejection when it ended first,
// then the solution's limits and errors, then the validator's verdict.
Verdict interactive_verdict(const RunReport &solution, const Limits &limits,
                            const ValidatorEnd &validator, const std::string &program,
                            const std::string &what, const std::string &on);


// The submissions mode: what a submission in the directory kind must get, as its summary
// says ("" for a directory that is no verdict), and whether verdict is that.
std::string expected_text(const std::string &kind);
bool as_expected(const std::string &kind, const Verdict &verdict);

} // namespace judge
