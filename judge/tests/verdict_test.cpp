// The verdict's precedence as tables: each row a run's report (and, for interactive runs,
// how the validator ended), and what it comes to: a verdict's kind, the answer's turn to be
// judged by the output validator, or a fault on the judges' side. Then the texts that the
// verdicts compose from their data, and the verdicts that each directory of a legacy
// package's submissions accepts.
#include "verdict.h"

#include "fault.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

using namespace judge;

namespace {

// Starts from a clean run, with a regular answer file and 100 ms of CPU time, and lets the change
// spoil it, so a row states only what differs. The change is a plain function pointer: a lambda
// given here can capture nothing, and null leaves the run clean.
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

// What a run or a validator's end comes to.
struct Decision {
    // The kind means something only beside verdict. The other two outcomes are built with
    // Kind::correct, because the defaulted comparison looks at both members and would tell two
    // faults of different kinds apart.
    enum What { verdict, validator, fault } what;
    Kind kind = Kind::correct;
    bool operator==(const Decision &) const = default;
};

Decision is(Kind kind) { return {Decision::verdict, kind}; }
const Decision to_validator{Decision::validator, Kind::correct};
const Decision judges_fault{Decision::fault, Kind::correct};

// Folds the three ways a judging function can end into one comparable value: a verdict returned,
// an empty optional (the output validator's turn), or a Fault thrown. An exception of another type
// passes through and fails the test.
Decision decided(const std::function<std::optional<Verdict>()> &judge)
{
    try {
        std::optional<Verdict> v = judge();
        return v ? is(v->kind) : to_validator;
    } catch (const Fault &) {
        return judges_fault;
    }
}

// The change is applied to a fresh report for each row, so rows do not affect one another and may
// stand in any order.
struct Row {
    const char *what;
    void (*change)(RunReport &);
    Decision decision;
};

// Many rows set two causes at once to show which one wins: 2000 ms of CPU time with the output
// exceeded comes to time_limit, so time is looked at before output. The pair 1000 and 1001 ms pins
// the boundary: the limit itself is still within.
const Row rows[] = {
    {"a clean run goes to the validator", nullptr, to_validator},
    {"the memory controller first, even with no report",
     [](RunReport &r) { r.ok = false; r.memory_exceeded = true; r.wall_exceeded = true; },
     is(Kind::memory_limit)},
    {"a sandbox that failed is the judges'", [](RunReport &r) { r.ok = false; r.error = "gone"; },
     judges_fault},
    {"a program that cannot start is the judges'", [](RunReport &r) { r.exec_errno = 2; },
     judges_fault},
    {"wall-clock time", [](RunReport &r) { r.wall_exceeded = true; r.signal = SIGKILL; },
     is(Kind::time_limit)},
    {"wall-clock time after the CPU time passed its limit",
     [](RunReport &r) { r.wall_exceeded = true; r.cpu_ms = 1200; }, is(Kind::time_limit)},
    {"CPU time above the limit, though it exited", [](RunReport &r) { r.cpu_ms = 1001; },
     is(Kind::time_limit)},
    {"CPU time at the limit is within it", [](RunReport &r) { r.cpu_ms = 1000; }, to_validator},
    {"SIGXCPU", [](RunReport &r) { r.signal = SIGXCPU; }, is(Kind::time_limit)},
    {"time before output", [](RunReport &r) { r.cpu_ms = 2000; r.output_exceeded = true; },
     is(Kind::time_limit)},
    {"output beyond the limit", [](RunReport &r) { r.output_exceeded = true; r.signal = SIGPIPE; },
     is(Kind::output_limit)},
    {"SIGXFSZ", [](RunReport &r) { r.signal = SIGXFSZ; }, is(Kind::output_limit)},
    {"a refused process", [](RunReport &r) { r.process_refused = true; r.signal = SIGSYS; },
     is(Kind::run_error)},
    {"a signal", [](RunReport &r) { r.signal = SIGSEGV; }, is(Kind::run_error)},
    {"an exit status", [](RunReport &r) { r.exit_status = 3; }, is(Kind::run_error)},
    {"an error before a missing answer", [](RunReport &r) { r.exit_status = 1; r.answer = Answer::missing; },
     is(Kind::run_error)},
    {"no answer file", [](RunReport &r) { r.answer = Answer::missing; }, is(Kind::no_answer)},
    {"an answer that is no regular file", [](RunReport &r) { r.answer = Answer::other; },
     is(Kind::no_answer)},
};

TEST(RunVerdict, Precedence)
{
    Limits limits;
    // One second is the 1000 ms that the rows' cpu_ms values lie around; another limit here would
    // change what they come to.
    limits.cpu_seconds = 1;
    for (const Row &row : rows)
        EXPECT_TRUE(decided([&] { return run_verdict(report(row.change), limits, "p.out", "sol"); }) ==
                    row.decision)
            << row.what;
}

// Starved: ended by the wall clock within its CPU time, having waited for a CPU a third of
// the wall-clock limit or more.
TEST(RunVerdict, Starved)
{
    Limits limits;
    limits.cpu_seconds = 1;
    // A third of 3 s is 1000 ms, hence the rows with 1000 (starved) and 999 (not starved). The CPU
    // limit of 1 s makes 1001 ms the first time that rules starvation out.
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
    // Stands in for a solution that answers on standard output, so the file name passed below is
    // empty and no missing file may be reported.
    RunReport r = report([](RunReport &x) { x.answer = Answer::stdout_stream; });
    // An empty optional means no verdict yet: the answer goes on to the validator.
    EXPECT_FALSE(run_verdict(r, limits, "", "sol"));
}

TEST(ValidatorVerdict, ExitStatuses)
{
    // Inside this test the name exit means this lambda, not the library's function. The Verdict
    // returned converts to the optional that decided expects, so to_validator cannot come out
    // here.
    auto exit = [](int status, int signal) {
        return decided([=] { return validator_verdict(status, signal, "", "v", "t.in"); });
    };
    EXPECT_TRUE(exit(42, 0) == is(Kind::correct));
    EXPECT_TRUE(exit(43, 0) == is(Kind::rejected));
    EXPECT_TRUE(exit(1, 0) == judges_fault);
    // Status 0, the usual sign of success, is no acceptance: a validator has to say 42 or 43.
    EXPECT_TRUE(exit(0, 0) == judges_fault);
    // The signal outweighs the status, even an accepting one.
    EXPECT_TRUE(exit(42, SIGSEGV) == judges_fault);
}

// The texts a verdict or a fault composes from its data.
TEST(VerdictText, ComposedFromTheData)
{
    Limits limits;
    // Takes the limits by reference, so the values set further down hold for the calls after them.
    // It reads the text without testing the optional, so each change passed must lead to a
    // verdict; one that leaves the run clean would dereference an empty optional.
    auto run = [&](void (*change)(RunReport &)) {
        return run_verdict(report(change), limits, "p.out", "sol")->text;
    };
    EXPECT_EQ(run([](RunReport &r) { r.signal = SIGSEGV; }), "RUN ERROR: signal 11 (SEGV)");
    EXPECT_EQ(run([](RunReport &r) { r.exit_status = 3; }), "RUN ERROR: exit status 3");
    // Both the refusal and SIGSYS are set; the text must name the refusal, not the signal.
    EXPECT_EQ(run([](RunReport &r) { r.process_refused = true; r.signal = SIGSYS; }),
              "RUN ERROR: a new process, refused without CPU accounting");
    EXPECT_EQ(run([](RunReport &r) { r.answer = Answer::missing; }), "NO ANSWER: no regular file p.out");
    // Which clock ended the run: the wall clock is named with its figure, and a starved run
    // says how long it waited; the CPU time's figure is the row's own.
    limits.cpu_seconds = 1;
    // With these limits, waiting 1000 ms or more counts as starved, and CPU time above 1000 ms as
    // past its limit.
    limits.wall_seconds = 3;
    EXPECT_EQ(run([](RunReport &r) { r.wall_exceeded = true; r.wall_ms = 3004; r.signal = SIGKILL; }),
              "TIME LIMIT EXCEEDED (wall clock 3.00 s)");
    // Differs from the call before in its wait of 2500 ms, above the third of the limit, and in
    // having no signal; the 3004 ms are again shown as 3.00 s.
    EXPECT_EQ(run([](RunReport &r) { r.wall_exceeded = true; r.wall_ms = 3004; r.wait_ms = 2500; }),
              "TIME LIMIT EXCEEDED (wall clock 3.00 s, starved: it waited 2.50 s for a CPU, 3 runs)");
    // The wall clock ran out here too, but 1200 ms of CPU time passed the 1 s limit, so the text
    // leaves the wall clock out.
    EXPECT_EQ(run([](RunReport &r) { r.wall_exceeded = true; r.wall_ms = 3004; r.cpu_ms = 1200; }),
              "TIME LIMIT EXCEEDED");
    EXPECT_EQ(run([](RunReport &r) { r.cpu_ms = 1001; }), "TIME LIMIT EXCEEDED");
    // The validator's own message becomes the whole text; without one, the next call shows the
    // standard wording.
    EXPECT_EQ(validator_verdict(43, 0, "Case 3: wrong", "v", "t.in").text, "Case 3: wrong");
    EXPECT_EQ(validator_verdict(43, 0, "", "v", "t.in").text, "WRONG ANSWER");
    try {
        // Expected to throw. Were it to return, the line after it reports the failure; without
        // that line the test would pass without checking anything.
        validator_verdict(1, 0, "", "the output validator v", "t.in", "usage: v");
        ADD_FAILURE() << "no fault";
    } catch (const Fault &f) {
        // The validator's name, its status and the input are put into the message, and the last
        // argument, here a usage line, follows the colon.
        EXPECT_EQ(f.message, "the output validator v exited with status 1 on t.in (42 or 43 expected): usage: v");
    }
}

// Like Row, with the validator's end added, since in an interactive run both sides can fail and
// the order in which they ended matters.
struct InteractiveRow {
    const char *what;
    ValidatorEnd validator;
    void (*change)(RunReport &);
    Decision decision;
};

TEST(InteractiveVerdict, Precedence)
{
    // The rows pass status -1 where the validator did not exit by itself (a signal, or its own
    // time limit). The flag first says that it ended before the solution. The message is the same
    // throughout, as only the kind is compared.
    auto end = [](int status, int signal, bool first, bool timed_out = false) {
        ValidatorEnd v;
        v.status = status;
        v.signal = signal;
        v.first = first;
        v.timed_out = timed_out;
        v.message = "wrong guess";
        return v;
    };
    // The rows come in order of precedence: a fault of the validator's, then a rejection that came
    // first, then the solution's own failure, and last the validator's verdict on a clean run. The
    // same rejection with a time-out gives rejected when first is true and time_limit when it is
    // false. An acceptance that came first has no such force: a later exit status 1 is still a run
    // error.
    const InteractiveRow table[] = {
        {"a crashed validator is the judges', whatever the solution did", end(-1, SIGSEGV, true),
         [](RunReport &r) { r.wall_exceeded = true; }, judges_fault},
        {"a validator that exits with 1", end(1, 0, false), nullptr, judges_fault},
        {"a validator past its own limit", end(-1, 0, false, true), nullptr, judges_fault},
        {"a rejection first stands, though the solution then timed out", end(43, 0, true),
         [](RunReport &r) { r.wall_exceeded = true; }, is(Kind::rejected)},
        {"a rejection first stands, though the solution then crashed", end(43, 0, true),
         [](RunReport &r) { r.signal = SIGSEGV; }, is(Kind::rejected)},
        {"a rejection after the solution ended: the solution's time", end(43, 0, false),
         [](RunReport &r) { r.wall_exceeded = true; }, is(Kind::time_limit)},
        {"a rejection after the solution crashed: its run error", end(43, 0, false),
         [](RunReport &r) { r.signal = SIGSEGV; }, is(Kind::run_error)},
        {"an acceptance first, then a crash", end(42, 0, true), [](RunReport &r) { r.exit_status = 1; },
         is(Kind::run_error)},
        {"the solution's output limit", end(43, 0, false), [](RunReport &r) { r.output_exceeded = true; },
         is(Kind::output_limit)},
        {"a sandbox that failed under an accepting validator", end(42, 0, false),
         [](RunReport &r) { r.ok = false; }, judges_fault},
        {"a clean run: the validator's rejection", end(43, 0, false), nullptr, is(Kind::rejected)},
        {"a clean run: the validator's acceptance", end(42, 0, false), nullptr, is(Kind::correct)},
    };
    Limits limits;
    limits.cpu_seconds = 1;
    for (const InteractiveRow &row : table) {
        RunReport r = report(row.change);
        // Set after the row's change, replacing the regular file that report() assumes: an
        // interactive solution talks over its standard output and leaves no answer file.
        r.answer = Answer::stdout_stream;
        // The optional made here always holds a value, so a row can come only to a verdict or,
        // through a thrown Fault, to the judges' fault.
        Decision d = decided([&] {
            return std::optional(interactive_verdict(r, limits, row.validator, "sol", "v", "t.in"));
        });
        EXPECT_TRUE(d == row.decision) << row.what;
    }
}

// Each verdict directory against every kind of verdict: those it accepts, and no other.
TEST(Expectations, VerdictDirectories)
{
    // Output_limit, no_answer and compile_error are in no directory's list below, so every
    // directory must turn them down. A kind missing from this array would go untested.
    const Kind kinds[] = {Kind::correct,      Kind::rejected,  Kind::time_limit, Kind::memory_limit,
                          Kind::output_limit, Kind::run_error, Kind::no_answer,  Kind::compile_error};
    // A run_time_error submission may also end at the memory limit, since going past it can show
    // either way; the other directories accept a single kind.
    const std::pair<const char *, std::vector<Kind>> accepts[] = {
        {"accepted", {Kind::correct}},
        {"wrong_answer", {Kind::rejected}},
        {"time_limit_exceeded", {Kind::time_limit}},
        {"run_time_error", {Kind::run_error, Kind::memory_limit}},
    };
    // Runs all 4 x 8 pairs, so a directory that accepts too much fails as surely as one that
    // accepts too little.
    for (const auto &[dir, accepted] : accepts)
        for (Kind kind : kinds)
            EXPECT_EQ(as_expected(dir, make_verdict(kind, "x")),
                      std::find(accepted.begin(), accepted.end(), kind) != accepted.end())
                << dir << " " << (int)kind;
    // A directory name outside the table has no expectation to state, which shows as an empty
    // text.
    EXPECT_EQ(expected_text("partially_accepted"), "");
}

} // namespace
