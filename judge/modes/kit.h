// A judging of one package, as the command line asks for it: the package, the language
// table and the setup read and made once; the validators built beside the solutions'
// compiles; each solution's tests given to the pool of workers, their rows printed in test
// order; then one of the two modes: the solutions named on the command line
// (solutions.cpp), the package's own submissions (submissions.cpp), or the package's data
// alone (validate.cpp). The setup is made in setup.cpp, the shared steps in kit.cpp.
#pragma once

#include "console.h"
#include "judging.h"
#include "languages.h"
#include "options.h"
#include "package.h"
#include "pool.h"
#include "programs.h"
#include "record.h"
#include "report_text.h"
#include "results.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace judge {

struct SolutionResults {               // one solution's results
    Prepared program;
    std::vector<std::future<Outcome>> tests;
    std::vector<Outcome> results;  // of the tests awaited so far
    std::shared_ptr<std::atomic<int>> failed_at;  // the first test not CORRECT!, in stop mode
};

// A solution's outcomes of every test given to the pool so far, awaited in test order.
inline const std::vector<Outcome> &collect(SolutionResults &j, Progress &progress)
{
    while (j.results.size() < j.tests.size())
        j.results.push_back(await(j.tests[j.results.size()], progress));
    return j.results;
}

class Kit {
public:
    Kit(const Options &o) : options(o) {}
    ~Kit();
    int main();

private:
    void build_validators(Pool &pool);
    void take_validators(Pool &pool);
    // The setup from the command line and the package; unclaimed: why some cores are not
    // the workers' own.
    void set_up(int workers, std::string &unclaimed);
    // What judge says of its setup before it judges.
    void announce(const std::string &unclaimed) const;
    std::string interpreters() const;
    std::vector<SolutionResults> &start(Pool &pool, const std::vector<std::string> &paths,
                                        const std::vector<Declared> &declared = {});
    void run_tests(Pool &pool, SolutionResults &j, const TestTime &time, bool stop);
    const std::vector<Outcome> &remeasured(Pool &pool, SolutionResults &j, const Program &submission);
    int judge_solutions(Pool &pool);
    int judge_submissions(Pool &pool);
    int validate_data(Pool &pool);

    const Options &options;
    Package package;
    std::vector<Language> languages;
    Setup setup;
    BuildSettings build;
    std::unique_ptr<Judging> judging;
    Colours colours;
    Progress progress;
    std::string bin;
    std::string cache;
    std::vector<std::future<Prepared>> output_builds;
    std::vector<std::future<Prepared>> input_builds;
    std::vector<Prepared> input_validators;
    std::vector<SolutionResults> judged;
    std::vector<bool> selected;  // the tests that --test names, or every one
    Results results;
};

} // namespace judge
