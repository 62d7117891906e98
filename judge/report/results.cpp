/*
 * Builds a solution's record straight from its tests and outcomes, deciding the overall verdict
 * itself. solution_result converts each outcome with result_of, holds late finishes of
 * time_limit_exceeded submissions to the real limit, and lets the first test that is not correct
 * set the verdict, which is then compared with the directory's expectation. Groups are read from
 * the test names alone. The remaining functions answer the reports' questions about the finished
 * record.
 */
#include "results.h"

#include <algorithm>

namespace judge {

// Copies the outcome as it ran; within_margin keeps its default of false, since only
// solution_result knows the limit that decides it.
TestResult result_of(const Test &test, const Outcome &out)
{
    TestResult t;
    t.name = test.name;
    t.group = group_of(test.name);
    t.ran = out.ran;
    t.kind = out.verdict.kind;
    t.verdict = out.verdict.text;
    t.cpu_ms = out.cpu_ms;
    t.wall_ms = out.wall_ms;
    t.peak_bytes = out.peak_bytes;
    t.message = out.message;
    t.stderr_head = out.stderr_head;
    return t;
}

SolutionResult solution_result(const std::string &name, const std::string &directory,
                               const Prepared &program, const std::vector<Test> &tests,
                               const std::vector<Outcome> &outcomes, double time_limit)
{
    SolutionResult s;
    s.name = name;
    s.directory = directory;
    s.expected = expected_text(directory);
    s.skipped = program.skipped;
    // Starting from compile_error makes that verdict final, because the loop replaces the overall
    // verdict only while it is still correct.
    Verdict overall = make_verdict(program.compile_error ? Kind::compile_error : Kind::correct);
    if (program.compile_error)
        s.compile_log = program.log;
    for (size_t i = 0; i < outcomes.size(); i++) {
        // Indexes tests by the outcome's position, so tests must be in the same order and at least
        // as long as outcomes.
        TestResult t = result_of(tests[i], outcomes[i]);
        // The limit is in seconds and the time in milliseconds: under a 2 s limit a correct run of
        // 2500 ms becomes a time limit within the margin, while one of exactly 2000 ms stays
        // correct. A run that hit the memory limit keeps that verdict.
        if (directory == "time_limit_exceeded" && t.ran && (double)t.cpu_ms > time_limit * 1000 &&
            t.kind != Kind::time_limit && t.kind != Kind::memory_limit) {
            Verdict held = make_verdict(Kind::time_limit);
            t.kind = held.kind;
            t.verdict = held.text;
            t.within_margin = true;
        }
        // This comes after the holding above, so a late finish counts towards the overall verdict
        // as a time limit and not as the correct answer it gave.
        if (t.ran && overall.kind == Kind::correct)
            overall = make_verdict(t.kind, t.verdict);
        s.tests.push_back(t);
    }
    s.kind = overall.kind;
    s.verdict = overall.text;
    s.as_expected = directory.empty() ? overall.kind == Kind::correct : as_expected(directory, overall);
    return s;
}

// Keeps at most two parts of the path: secret/a/03 gives secret/a, sample/1 gives sample, and a
// name without a slash gives "". Deeper directories fall into the group of their second part.
std::string group_of(const std::string &test_name)
{
    size_t first = test_name.find('/');
    if (first == std::string::npos)
        return "";
    size_t second = test_name.find('/', first + 1);
    return test_name.substr(0, second == std::string::npos ? first : second);
}

std::vector<std::string> groups_of(const std::vector<TestResult> &tests)
{
    std::vector<std::string> groups;
    for (const TestResult &t : tests)
        if (std::find(groups.begin(), groups.end(), t.group) == groups.end())
            groups.push_back(t.group);
    return groups;
}

std::string verdict_code(Kind kind)
{
    switch (kind) {
    case Kind::correct: return "AC";
    case Kind::rejected: return "WA";
    case Kind::time_limit: return "TLE";
    case Kind::memory_limit: return "MLE";
    case Kind::output_limit: return "OLE";
    case Kind::run_error: return "RTE";
    case Kind::no_answer: return "NA";
    case Kind::compile_error: return "CE";
    // These two kinds have no short code and share the question mark below.
    case Kind::validate:
    case Kind::judges_fault: break;
    }
    return "?";
}

// The first failure wins at once, however fast it was; the times matter only when every test that
// ran was correct. Callers must check for -1 before indexing.
int deciding_test(const SolutionResult &s)
{
    int slowest = -1;
    for (size_t i = 0; i < s.tests.size(); i++) {
        const TestResult &t = s.tests[i];
        if (!t.ran)
            continue;
        if (t.kind != Kind::correct)
            return (int)i;
        if (slowest < 0 || t.cpu_ms > s.tests[(size_t)slowest].cpu_ms)
            slowest = (int)i;
    }
    return slowest;
}

} // namespace judge
