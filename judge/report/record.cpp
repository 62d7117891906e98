#include "record.h"

#include <algorithm>

namespace judge {

SolutionResult solution_result(const std::string &name, const std::string &directory,
                               const Prepared &program, const Package &package,
                               const std::vector<Outcome> &run,
                               const std::vector<Outcome> &held_outcomes, const Held &held)
{
    SolutionResult s;
    s.name = name;
    s.directory = directory;
    s.skipped = program.skipped;
    if (program.compile_error)
        s.compile_log = program.log;
    for (size_t i = 0; i < held_outcomes.size() && i < package.tests.size(); i++) {
        const Outcome &out = held_outcomes[i];
        TestResult t;
        t.name = package.tests[i].name;
        t.group = group_of(package.groups, i);
        t.ran = out.ran;
        t.kind = out.verdict.kind;
        t.verdict = out.verdict.text;
        t.cpu_ms = out.cpu_ms;
        t.wall_ms = out.wall_ms;
        t.peak_bytes = out.peak_bytes;
        t.message = out.message;
        t.stderr_head = out.stderr_head;
        t.silent = out.silent;
        t.within_margin = out.ran && out.verdict.kind == Kind::time_limit && i < run.size() &&
                          run[i].verdict.kind != Kind::time_limit;
        s.tests.push_back(t);
    }
    s.kind = held.whole.verdict.kind;
    s.verdict = held.whole.verdict.text;
    s.expected = directory.empty() ? "" : held.expected;
    s.as_expected = directory.empty() ? s.kind == Kind::correct : held.ok;
    return s;
}

// Ranges are half-open: with a top group over [2,10) holding a group over [2,5), test 4 gets the
// inner name, test 7 the top one's, and test 10 "" unless another top group covers it.
std::string group_of(const Group &root, size_t test)
{
    for (const Group &top : root.groups)
        if (test >= top.first && test < top.end) {
            for (const Group &group : top.groups)
                if (test >= group.first && test < group.end)
                    return group.name;
            return top.name;
        }
    return "";
}

std::vector<std::string> groups_of(const std::vector<TestResult> &tests)
{
    std::vector<std::string> groups;
    for (const TestResult &t : tests)
        if (std::find(groups.begin(), groups.end(), t.group) == groups.end())
            groups.push_back(t.group);
    return groups;
}

std::vector<std::string> groups_of(const Results &results)
{
    std::vector<std::string> groups;
    for (const SolutionResult &s : results.solutions)
        for (const std::string &g : groups_of(s.tests))
            if (std::find(groups.begin(), groups.end(), g) == groups.end())
                groups.push_back(g);
    return groups;
}

GroupCell group_cell(const SolutionResult &s, const std::string &group)
{
    GroupCell c;
    for (const TestResult &t : s.tests)
        if (t.group == group && t.ran) {
            if (c.kind == Kind::correct)
                c.kind = t.kind;
            c.largest_ms = std::max(c.largest_ms, t.cpu_ms);
        }
    return c;
}

int deciding_test(const SolutionResult &s)
{
    int slowest = -1;
    for (size_t i = 0; i < s.tests.size(); i++) {
        const TestResult &t = s.tests[i];
        if (!t.ran)
            continue;
        if (t.kind != Kind::correct)
            return (int)i;
        // Strictly greater, so of equally slow tests the earliest is kept.
        if (slowest < 0 || t.cpu_ms > s.tests[(size_t)slowest].cpu_ms)
            slowest = (int)i;
    }
    return slowest;
}

} // namespace judge
