// The solutions named on the command line: every row, then a summary each.
#include "kit.h"

#include "expected.h"
#include "fault.h"
#include "judge_limits.h"
#include "report_text.h"
#include "text.h"

#include <algorithm>
#include <cstdio>

namespace judge {

// Judges the solutions named on the command line: every row, then a summary each.
int Kit::judge_solutions(Pool &pool)
{
    results.time.seconds = options.time_limit ? options.time_limit
                           : package.time_limit ? package.time_limit
                                                : default_time_seconds;
    results.time.source = options.time_limit ? "-t" : package.time_limit ? ".timelimit" : "default";
    results.time.tle_seconds = results.time.seconds;
    double time_limit = results.time.seconds;
    std::vector<SolutionResults> &all = start(pool, options.solutions);
    take_validators(pool);
    for (SolutionResults &j : all)
        if (!j.program.skipped.empty())
            fault(j.program.skipped);
    for (SolutionResults &j : all)
        run_tests(pool, j, test_time(time_limit), false);
    int failures = 0;
    for (SolutionResults &j : all) {
        std::string name = visible(j.program.name);
        if (j.program.compile_error)
            std::fputs(compile_error_text(name, j.program.log).c_str(), stdout);
        for (size_t t = 0; t < j.tests.size(); t++) {
            j.results.push_back(await(j.tests[t], progress));
            if (j.results.back().ran) {
                std::fputs(row_text(package.tests[t], j.results.back(), colours, options.keep).c_str(),
                           stdout);
                std::fflush(stdout);
            }
        }
        Held held = hold(package, Program{}, !j.program.compile_error, j.results);
        results.solutions.push_back(solution_result(j.program.name, "", j.program, package, j.results,
                                                    j.results, held));
        const Result &whole = held.whole;
        std::fputs(solution_summary(name, whole, package.scoring, colours).c_str(), stdout);
        std::fflush(stdout);
        if (!package.interactive)
            std::fputs(convention_hint(results.solutions.back(), package.base, setup.stdio,
                                       options.stdio || options.file_convention)
                           .c_str(),
                       stdout);
        failures += whole.verdict.kind != Kind::correct;
    }
    return failures ? 1 : 0;
}

} // namespace judge
