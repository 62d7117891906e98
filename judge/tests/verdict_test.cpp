// The verdict's precedence as a table: each row a run's report (and, for interactive runs,
// how the validator ended), and the verdict a row of judge shows for it.
#include "verdict.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace judge;

namespace {

RunReport report(void (*change)(RunReport &))
{
    RunReport r;
    r.ok = true;
    r.answer = Answer::regular;
    r.cpu_ms = 100;
    if (change)
        change(r);
    return r;
}

struct Row {
    const char *what;
    void (*change)(RunReport &);
    Kind kind;
    const char *text;
};

const Row rows[] = {
    {"a clean run goes to the validator", nullptr, Kind::validate, ""},
    {"the memory controller first, even with no report",
     [](RunReport &r) { r.ok = false; r.memory_exceeded = true; r.wall_exceeded = true; },
     Kind::memory_limit, "MEMORY LIMIT EXCEEDED"},
    {"a sandbox that failed is the judges'", [](RunReport &r) { r.ok = false; r.error = "gone"; },
     Kind::judges_fault, "the sandbox failed: gone"},
    {"a program that cannot start is the judges'", [](RunReport &r) { r.exec_errno = 2; },
     Kind::judges_fault,
     "cannot start sol in the sandbox (errno 2): is its interpreter outside the system directories?"},
    {"wall-clock time, named with its figure",
     [](RunReport &r) { r.wall_exceeded = true; r.wall_ms = 3004; r.signal = SIGKILL; },
     Kind::time_limit, "TIME LIMIT EXCEEDED (wall clock 3.00 s)"},
    {"wall-clock time, starved of a CPU",
     [](RunReport &r) { r.wall_exceeded = true; r.wall_ms = 3004; r.wait_ms = 2500; },
     Kind::time_limit, "TIME LIMIT EXCEEDED (wall clock 3.00 s, starved: it waited 2.50 s for a CPU, 3 runs)"},
    {"wall-clock time after the CPU time passed its limit: the CPU's",
     [](RunReport &r) { r.wall_exceeded = true; r.wall_ms = 3004; r.cpu_ms = 1200; },
     Kind::time_limit, "TIME LIMIT EXCEEDED"},
    {"CPU time above the limit, though it exited", [](RunReport &r) { r.cpu_ms = 1001; },
     Kind::time_limit, "TIME LIMIT EXCEEDED"},
    {"CPU time at the limit is within it", [](RunReport &r) { r.cpu_ms = 1000; }, Kind::validate, ""},
    {"SIGXCPU", [](RunReport &r) { r.signal = SIGXCPU; }, Kind::time_limit, "TIME LIMIT EXCEEDED"},
    {"time before output", [](RunReport &r) { r.cpu_ms = 2000; r.output_exceeded = true; },
     Kind::time_limit, "TIME LIMIT EXCEEDED"},
    {"output beyond the limit", [](RunReport &r) { r.output_exceeded = true; r.signal = SIGPIPE; },
     Kind::output_limit, "OUTPUT LIMIT EXCEEDED"},
    {"SIGXFSZ", [](RunReport &r) { r.signal = SIGXFSZ; }, Kind::output_limit, "OUTPUT LIMIT EXCEEDED"},
    {"a refused process", [](RunReport &r) { r.process_refused = true; r.signal = SIGSYS; },
     Kind::run_error, "RUN ERROR: a new process, refused without CPU accounting"},
    {"a signal", [](RunReport &r) { r.signal = SIGSEGV; }, Kind::run_error, "RUN ERROR: signal 11 (SEGV)"},
    {"an exit status", [](RunReport &r) { r.exit_status = 3; }, Kind::run_error, "RUN ERROR: exit status 3"},
    {"an error before a missing answer", [](RunReport &r) { r.exit_status = 1; r.answer = Answer::missing; },
     Kind::run_error, "RUN ERROR: exit status 1"},
    {"no answer file", [](RunReport &r) { r.answer = Answer::missing; }, Kind::no_answer,
     "NO ANSWER: no regular file p.out"},
    {"an answer that is no regular file", [](RunReport &r) { r.answer = Answer::other; },
     Kind::no_answer, "NO ANSWER: no regular file p.out"},
};

TEST(RunVerdict, Precedence)
{
    Limits limits;
    limits.cpu_seconds = 1;
    limits.wall_seconds = 3;
    for (const Row &row : rows) {
        Verdict v = run_verdict(report(row.change), limits, "p.out", "sol");
        EXPECT_EQ(v.kind, row.kind) << row.what;
        EXPECT_EQ(v.text, row.text) << row.what;
    }
}

// Starved: ended by the wall clock within its CPU time, having waited for a CPU a third of
// the wall-clock limit or more.
TEST(RunVerdict, Starved)
{
    Limits limits;
    limits.cpu_seconds = 1;
    limits.wall_seconds = 3;
    struct Case {
        const char *what;
        void (*change)(RunReport &);
        bool starved;
    } cases[] = {
        {"a clean run", nullptr, false},
        {"waited a third", [](RunReport &r) { r.wall_exceeded = true; r.wait_ms = 1000; }, true},
        {"waited less", [](RunReport &r) { r.wall_exceeded = true; r.wait_ms = 999; }, false},
        {"slept (waited for none)", [](RunReport &r) { r.wall_exceeded = true; }, false},
        {"waited, but its CPU time passed the limit",
         [](RunReport &r) { r.wall_exceeded = true; r.wait_ms = 2000; r.cpu_ms = 1001; }, false},
        {"waited, and SIGXCPU",
         [](RunReport &r) { r.wall_exceeded = true; r.wait_ms = 2000; r.signal = SIGXCPU; }, false},
        {"waited, ended within the wall clock", [](RunReport &r) { r.wait_ms = 2000; }, false},
        {"a box that failed", [](RunReport &r) { r.ok = false; r.wall_exceeded = true; r.wait_ms = 2000; },
         false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(starved(report(c.change), limits), c.starved) << c.what;
}

TEST(RunVerdict, StandardOutputNeedsNoFile)
{
    Limits limits;
    RunReport r = report([](RunReport &x) { x.answer = Answer::stdout_stream; });
    EXPECT_EQ(run_verdict(r, limits, "", "sol").kind, Kind::validate);
}

TEST(ValidatorVerdict, ExitStatuses)
{
    EXPECT_EQ(validator_verdict(42, 0, "", "v", "t.in").kind, Kind::correct);
    Verdict rejected = validator_verdict(43, 0, "Case 3: wrong", "v", "t.in");
    EXPECT_EQ(rejected.kind, Kind::rejected);
    EXPECT_EQ(rejected.text, "Case 3: wrong");
    Verdict other = validator_verdict(1, 0, "", "the output validator v", "t.in");
    EXPECT_EQ(other.kind, Kind::judges_fault);
    EXPECT_EQ(other.text, "the output validator v exited with status 1 on t.in (42 or 43 expected)");
    EXPECT_EQ(validator_verdict(42, SIGSEGV, "", "v", "t.in").kind, Kind::judges_fault);
}

struct InteractiveRow {
    const char *what;
    ValidatorEnd validator;
    void (*change)(RunReport &);
    Kind kind;
};

TEST(InteractiveVerdict, Precedence)
{
    auto end = [](int status, int signal, bool first, bool timed_out = false) {
        ValidatorEnd v;
        v.status = status;
        v.signal = signal;
        v.first = first;
        v.timed_out = timed_out;
        v.message = "wrong guess";
        return v;
    };
    const InteractiveRow table[] = {
        {"a crashed validator is the judges', whatever the solution did", end(-1, SIGSEGV, true),
         [](RunReport &r) { r.wall_exceeded = true; }, Kind::judges_fault},
        {"a validator that exits with 1", end(1, 0, false), nullptr, Kind::judges_fault},
        {"a validator past its own limit", end(-1, 0, false, true), nullptr, Kind::judges_fault},
        {"a rejection first stands, though the solution then timed out", end(43, 0, true),
         [](RunReport &r) { r.wall_exceeded = true; }, Kind::rejected},
        {"a rejection first stands, though the solution then crashed", end(43, 0, true),
         [](RunReport &r) { r.signal = SIGSEGV; }, Kind::rejected},
        {"a rejection after the solution ended: the solution's time", end(43, 0, false),
         [](RunReport &r) { r.wall_exceeded = true; }, Kind::time_limit},
        {"a rejection after the solution crashed: its run error", end(43, 0, false),
         [](RunReport &r) { r.signal = SIGSEGV; }, Kind::run_error},
        {"an acceptance first, then a crash", end(42, 0, true), [](RunReport &r) { r.exit_status = 1; },
         Kind::run_error},
        {"the solution's output limit", end(43, 0, false), [](RunReport &r) { r.output_exceeded = true; },
         Kind::output_limit},
        {"a clean run: the validator's rejection", end(43, 0, false), nullptr, Kind::rejected},
        {"a clean run: the validator's acceptance", end(42, 0, false), nullptr, Kind::correct},
    };
    Limits limits;
    limits.cpu_seconds = 1;
    for (const InteractiveRow &row : table) {
        RunReport r = report(row.change);
        r.answer = Answer::stdout_stream;
        EXPECT_EQ(interactive_verdict(r, limits, row.validator, "sol", "v", "t.in").kind, row.kind)
            << row.what;
    }
}

TEST(Expectations, VerdictDirectories)
{
    struct {
        const char *kind;
        Kind verdict;
        bool ok;
    } const table[] = {
        {"accepted", Kind::correct, true},        {"accepted", Kind::time_limit, false},
        {"wrong_answer", Kind::rejected, true},   {"wrong_answer", Kind::run_error, false},
        {"wrong_answer", Kind::no_answer, false}, {"wrong_answer", Kind::compile_error, false},
        {"time_limit_exceeded", Kind::time_limit, true},
        {"time_limit_exceeded", Kind::correct, false},
        {"run_time_error", Kind::run_error, true}, {"run_time_error", Kind::memory_limit, true},
        {"run_time_error", Kind::output_limit, false},
    };
    for (const auto &row : table)
        EXPECT_EQ(as_expected(row.kind, make_verdict(row.verdict, "x")), row.ok)
            << row.kind << " " << (int)row.verdict;
    EXPECT_EQ(expected_text("partially_accepted"), "");
}

} // namespace
