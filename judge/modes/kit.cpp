// The steps every mode shares (see kit.h): the validators built and taken, the solutions
// compiled, their tests given to the pool; and Kit::main, the judging's story over them.
#include "kit.h"

#include "constants.h"
#include "cores.h"
#include "fault.h"
#include "files.h"
#include "judge_limits.h"
#include "installed.h"
#include "own_limits.h"
#include "report_html.h"
#include "report_json.h"
#include "submission.h"
#include "text.h"
#include "tree.h"
#include "validator_build.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

Kit::~Kit()
{
    judging.reset(); // every sandbox gone before its scratch
    // scratch is still empty when a fault came before the directory was made, for example from
    // reading the package; there is nothing to remove then.
    if (!setup.scratch.empty() && !options.keep)
        remove_tree(setup.scratch);
}

// The validators' builds go to the pool first, so that they run beside the compiles.
void Kit::build_validators(Pool &pool)
{
    // The fallback cache lies in scratch, so scratch must exist by now.
    cache = cache_dir(setup.scratch);
    // 2025-09: the package's constants replaced in the validators' sources.
    auto substituted = [this](Program v) {
        // v is a copy, so the package keeps the original path, which take_validators names in its
        // messages. The call sits in the lambda's capture and so runs on the calling thread,
        // before the job is queued.
        v.path = with_constants(v.path, package.constants, setup.scratch);
        return v;
    };
    if (package.validation == "custom")
        for (const Program &v : package.output_validators)
            output_builds.push_back(pool.run<Prepared>([this, v = substituted(v)](int w) {
                return prepare_validator(v, package, cache, "output validator", build,
                                         setup.cpus[(size_t)w]);
            }));
    // Input validators are built only when no solution is named: for the package's submissions or
    // --validate.
    if (options.solutions.empty())
        for (const Program &v : package.input_validators)
            input_builds.push_back(pool.run<Prepared>([this, v = substituted(v)](int w) {
                return prepare_validator(v, package, cache, "input validator", build,
                                         setup.cpus[(size_t)w]);
            }));
}

// The validators built, the judging is set up, its setup complete from here on. Every output
// validator runs; a file of output_validators/ that is no program (of no language, such as
// a header beside the validator's source) is skipped with a warning.
void Kit::take_validators(Pool &pool)
{
    for (size_t i = 0; i < output_builds.size(); i++) {
        Prepared v = await(output_builds[i], progress);
        const std::string &path = package.output_validators[i].path;
        if (v.no_language)
            std::fprintf(stderr, "judge: warning: %s is skipped: %s\n", visible(path).c_str(),
                         v.skipped.c_str());
        else if (!v.skipped.empty())
            fault(path + ": cannot be built here: " + v.skipped);
        else
            setup.validators.push_back(OutputValidator{v.command, path, v.address_space_mb, package.guarantees});
    }
    if (package.validation == "custom") {
        setup.default_validation = false;
        if (setup.validators.empty())
            fault(package.dir + "/output_validators: no output validator: neither a build script "
                                "nor an executable run, nor the sources of one language");
        if (package.interactive && setup.validators.size() > 1)
            fault(package.dir + "/output_validators: more than one validator for an interactive problem");
    } else {
        setup.validators = {OutputValidator{{"default-validator"}, "default-validator", 0,
                                            package.guarantees, true}};
    }
    for (size_t i = 0; i < input_builds.size(); i++) {
        Prepared v = await(input_builds[i], progress);
        if (!v.skipped.empty())
            std::fprintf(stderr, "judge: warning: the input validator %s is skipped: %s\n",
                         visible(package.input_validators[i].path).c_str(), v.skipped.c_str());
        else
            input_validators.push_back(std::move(v));
    }
    judging = std::make_unique<Judging>(setup, pool.size());
}

// Compiles the solutions; their runs, given to the pool later, refer to judged, which
// outlives the pool's workers.
std::vector<SolutionResults> &Kit::start(Pool &pool, const std::vector<std::string> &paths,
                                         const std::vector<Declared> &declared)
{
    std::vector<std::future<Prepared>> prepared;
    for (size_t i = 0; i < paths.size(); i++) {
        std::string work = setup.scratch + "/solution." + std::to_string(i + 1);
        if (mkdir(work.c_str(), 0755) != 0)
            fault("cannot make " + work + ": " + std::strerror(errno));
        std::string path = paths[i];
        Declared d = i < declared.size() ? declared[i] : Declared{};
        prepared.push_back(pool.run<Prepared>([this, path, work, d](int w) {
            return prepare_submission(path, work, build, setup.cpus[(size_t)w], d);
        }));
    }
    judged = std::vector<SolutionResults>(paths.size());
    for (size_t i = 0; i < paths.size(); i++) {
        judged[i].program = await(prepared[i], progress);
        judged[i].failed_at = std::make_shared<std::atomic<int>>(INT_MAX);
    }
    return judged;
}

void Kit::run_tests(Pool &pool, SolutionResults &j, const TestTime &time, bool stop)
{
    if (j.program.compile_error || !j.program.skipped.empty())
        return;
    for (size_t t = 0; t < package.tests.size(); t++) {
        progress.total++;
        const Prepared *program = &j.program;
        std::shared_ptr<std::atomic<int>> failed_at = j.failed_at;
        j.tests.push_back(pool.run<Outcome>([this, program, t, time, stop, failed_at](int w) {
            Outcome out;
            if (!(interrupted || !selected[t] || (stop && (int)t > failed_at->load()))) {
                out = judging->run_test(w, *program, package.tests[t], time);
                if (stop && out.verdict.kind != Kind::correct) {
                    int seen = failed_at->load();
                    while ((int)t < seen && !failed_at->compare_exchange_weak(seen, (int)t)) {
                    }
                }
            }
            progress.done++;
            return out;
        }));
    }
}

int Kit::main()
{
    bin = kit_bin();
    package = read_package(find_package(options.problem, bin));
    languages = read_languages(find_languages(options, bin));
    if (std::string why = options.no_sandbox ? "" : Box::unavailable(); !why.empty())
        fault(why);

    setup.limits = solution_limits(options.memory_mb, package.memory_mb, package.output_mb);
    int workers = options.jobs ? options.jobs
                               : default_workers(std::max(setup.limits.memory_bytes,
                                                          build_limits(package.guarantees).memory_bytes));
    // Before judge's first thread (the watcher of Ctrl-C) and anything built or judged.
    raise_own_limits(workers, setup.limits.memory_bytes);
    watch_signals();

    std::string unclaimed;
    set_up(workers, unclaimed);
    for (const std::string &report : {options.json, options.html})
        if (!report.empty())
            write_text_file(report, ""); // a report that cannot be written fails before judging
    announce(unclaimed);
    std::fflush(stdout);
    int status;
    {
        Pool pool(workers);
        build_validators(pool);
        status = options.validate ? validate_data(pool)
                 : options.solutions.empty() ? judge_submissions(pool) : judge_solutions(pool);
    }
    if (!options.json.empty())
        write_text_file(options.json, results_json(results));
    if (!options.html.empty())
        write_text_file(options.html, results_html(results));
    return status;
}

} // namespace judge
