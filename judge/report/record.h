// The results of one run of judge, as its reports read them: every solution with each
// test's verdict, times, memory and messages, why it failed, and the limits with how they
// were set. main fills it as the outcomes arrive; the text report, the JSON and the HTML
// writers read nothing else.
#pragma once

#include "expected.h"
#include "judging.h"
#include "package.h"
#include "programs.h"
#include "verdict.h"
#include "verdict_codes.h"

#include <string>
#include <vector>

namespace judge {

struct TestResult {
    std::string name;          // the path below data/ without ".in"
    std::string group;         // sample, secret or secret/GROUP
    bool ran = false;          // false: an earlier test decided the verdict
    Kind kind = Kind::correct;
    std::string verdict;       // as the row shows it
    long long cpu_ms = 0, wall_ms = 0, peak_bytes = 0;
    std::string message;       // the validator's first line, for a rejection
    std::string stderr_head;   // the first lines of standard error, for a test not CORRECT!
    bool within_margin = false; // past the time limit, yet finished within the safety margin
    bool silent = false;       // it read none of its input and wrote no answer
};

struct SolutionResult {
    std::string name;          // accepted/NAME in the submissions mode, else as given
    std::string directory;     // the verdict directory, or "" for a solution given
    std::string expected;      // what the directory expects, or ""
    Kind kind = Kind::correct; // the overall verdict: the first test's not CORRECT!
    std::string verdict;
    bool as_expected = true;
    std::string skipped;       // why it was not judged, or ""
    std::string compile_log;   // the compiler's output, for a COMPILE ERROR
    std::vector<TestResult> tests;
};

// The time limit and how it was set.
struct TimeLimit {
    double seconds = 0;
    std::string source;        // "-t", ".timelimit", "default", "inferred"
    double multiplier = 5, safety_margin = 2;
    double resolution = 0;     // 2025-09: the inferred limit is a multiple of it; legacy: 0
    double tle_seconds = 0;    // what time limit exceeded submissions run at
    long long slowest_ms = 0;  // inferred: the slowest accepted run, its solution and test
    std::string slowest_solution, slowest_test;
    std::string interpreters;  // "; Python 3 under /usr/bin/pypy3": the interpreters chosen
};

struct Results {
    std::string problem;       // the package's directory
    bool submissions_mode = false;
    TimeLimit time;
    long long memory_mb = 0, output_mb = 0;
    std::vector<SolutionResult> solutions;
    int passed = 0, failed = 0, skipped = 0;  // the submissions mode's counts
};

// A solution's record from its program and the outcomes of its tests, run is they ran
// and held as the package holds them (a submission that must exceed the time limit ran at
// the limit times the safety margin, and its runs past the limit are held to it); held,
// what it got as a whole and whether that is what its directory expects ("" for a solution
// given, which must be CORRECT!).
SolutionResult solution_result(const std::string &name, const std::string &directory,
                               const Prepared &program, const Package &package,
                               const std::vector<Outcome> &run,
                               const std::vector<Outcome> &held_outcomes, const Held &held);

// The group of the test at index test that the reports show: sample, secret, or the group
// below secret that holds it.
std::string group_of(const Group &root, size_t test);

// The groups of the tests in test order, each once.
std::vector<std::string> groups_of(const std::vector<TestResult> &tests);
// The groups of every solution's tests, each once, in the order they first come: the tables'
// columns.
std::vector<std::string> groups_of(const Results &results);

// A solution's cell of a group in the tables: the first verdict of the group's tests that ran
// that is not CORRECT! (else CORRECT!), and their largest time; -1 when none ran.
struct GroupCell {
    Kind kind = Kind::correct;
    long long largest_ms = -1;
};
GroupCell group_cell(const SolutionResult &s, const std::string &group);

// The index of the test that decided a solution's verdict (its first not CORRECT!, else
// its slowest), or -1 when it ran none.
int deciding_test(const SolutionResult &s);

} // namespace judge
