// The submissions mode: the package's own submissions, each held to what the package
// expects of it.
#include "kit.h"

#include "constants.h"
#include "expected.h"
#include "fault.h"
#include "files.h"
#include "group_table.h"
#include "report_text.h"
#include "text.h"
#include "validation_data.h"
#include "write_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace judge {

// The outcomes of a submission that sets the time limit, its slowest run measured again
// twice, alone, and the least of the three times kept (as its outcome's time), until its slowest is a time so
// measured: what disturbs a run (others sharing the cores' caches and the memory's
// bandwidth, a cold start, a JVM's compiler threads) only adds to its time, and a limit
// rounded up from the slowest run moved by a whole second from one judging to the next.
const std::vector<Outcome> &Kit::remeasured(Pool &pool, SolutionResults &j, const Program &submission)
{
    std::vector<Outcome> &outs = j.results;
    collect(j, progress);
    std::vector<bool> again(outs.size(), false);
    for (;;) {
        long long slowest = slowest_bounding(package, submission, outs);
        size_t t = 0;
        while (t < outs.size() && !(outs[t].ran && outs[t].cpu_ms == slowest))
            t++;
        if (t == outs.size() || again[t] || outs[t].verdict.kind != Kind::correct)
            return outs;
        again[t] = true;
        for (int run = 0; run < 2; run++) {
            auto future = pool.run<Outcome>([this, &j, t](int w) {
                return judging->run_test(w, j.program, package.tests[t], test_time(60));
            });
            Outcome out = await(future, progress);
            if (out.verdict.kind == Kind::correct)
                outs[t].cpu_ms = std::min(outs[t].cpu_ms, out.cpu_ms);
        }
    }
}

// The submissions mode: every input checked, then every submission judged (each up to its
// first test that is not CORRECT!) and held against its directory.
int Kit::judge_submissions(Pool &pool)
{
    if (!is_dir(package.dir + "/submissions"))
        fault(package.dir + "/submissions: missing: no solution to judge");
    std::vector<std::string> paths;
    std::vector<const Program *> programs;
    std::vector<Declared> declared;
    results.submissions_mode = true;
    std::vector<Role> roles;
    int &skipped = results.skipped;
    for (const Program &s : package.submissions) {
        Role role = role_of(package, s);
        if (!role.skipped.empty()) {
            std::printf("%s/%s: skipped: %s\n", s.kind.c_str(), visible(s.name).c_str(), role.skipped.c_str());
            skipped++;
        } else if (!role.ignored.empty()) {
            if (&s == &package.submissions[0] || (&s - 1)->kind != s.kind)
                std::fprintf(stderr, "judge: %s/submissions/%s: %s, skipped\n",
                             visible(package.dir).c_str(), visible(s.kind).c_str(), role.ignored.c_str());
        } else {
            paths.push_back(with_constants(s.path, package.constants, setup.scratch));
            programs.push_back(&s);
            declared.push_back(s.declared);
            roles.push_back(role);
        }
    }
    std::vector<SolutionResults> &all = start(pool, paths, declared);
    take_validators(pool);
    std::vector<std::future<void>> checks;
    for (const Prepared &v : input_validators)
        for (size_t t = 0; t < package.tests.size(); t++)
            if (selected[t])
                checks.push_back(pool.run<void>([this, &v, t](int) {
                    judging->check_input(v, v.name, package.tests[t]);
                }));
    for (auto &c : checks)
        await(c, progress);
    check_validation_data(*judging, package, input_validators);

    // Without a time limit, the submissions that bound it from below set it: their slowest
    // run times the multiplier, rounded up. Those that must exceed it run at the limit times
    // the margin, however it was set; in the legacy format, a run of theirs past the limit
    // is held to it (a time limit exceeded "within the margin").
    TimeLimit &limit = results.time;
    limit.multiplier = package.time_multiplier;
    limit.safety_margin = package.time_safety_margin;
    limit.seconds = options.time_limit ? options.time_limit : package.time_limit;
    limit.source = options.time_limit ? "-t" : package.time_limit ? ".timelimit" : "inferred";
    bool stop = !judged_in_full(package);
    limit.resolution = stop ? 0 : package.time_resolution;
    limit.interpreters = interpreters();
    bool inferred = limit.seconds == 0;
    if (inferred) {
        for (size_t i = 0; i < all.size(); i++)
            if (roles[i].lower)
                run_tests(pool, all[i], test_time(60), stop);
        for (size_t i = 0; i < all.size(); i++)
            if (roles[i].lower) {
                const std::vector<Outcome> &outs = remeasured(pool, all[i], *programs[i]);
                long long slowest = slowest_bounding(package, *programs[i], outs);
                for (size_t t = 0; t < outs.size() && slowest >= limit.slowest_ms; t++)
                    if (outs[t].ran && outs[t].cpu_ms == slowest) {
                        limit.slowest_ms = slowest;
                        limit.slowest_solution = programs[i]->kind + "/" + programs[i]->name;
                        limit.slowest_test = package.tests[t].name;
                        break;
                    }
            }
        limit.seconds = inferred_time_limit(package, limit.slowest_ms);
        for (size_t i = 0; i < all.size(); i++)
            if (roles[i].lower)
                hold_to_limit(all[i].results, limit.seconds);
    }
    limit.tle_seconds = limit.seconds * limit.safety_margin;
    if (inferred)
        std::fputs(inferred_limit_line(limit).c_str(), stdout);
    double time_limit = limit.seconds;
    // The submissions that must exceed the limit first, whose runs take longest: the rest
    // fill the workers beside them. Their lines still come out in the directories' order.
    for (bool slow : {true, false})
        for (size_t i = 0; i < all.size(); i++)
            if (roles[i].upper == slow && !(inferred && roles[i].lower))
                run_tests(pool, all[i], slow ? test_time(time_limit, limit.safety_margin)
                                            : test_time(time_limit),
                          stop);

    int &passed = results.passed, &failed = results.failed;
    for (size_t i = 0; i < all.size(); i++) {
        SolutionResults &j = all[i];
        const Program &s = *programs[i];
        std::vector<Outcome> run = collect(j, progress), outcomes = run;
        if (roles[i].upper && stop)
            hold_to_limit(outcomes, time_limit);
        Held held = hold(package, s, !j.program.compile_error, outcomes);
        results.solutions.push_back(
            solution_result(s.kind + "/" + s.name, s.kind, j.program, package, run, outcomes, held));
        const SolutionResult &r = results.solutions.back();
        std::string name = visible(r.name);
        if (!j.program.warning.empty())
            std::fprintf(stderr, "judge: warning: %s: %s; judged\n", name.c_str(),
                         j.program.warning.c_str());
        if (!j.program.skipped.empty()) {
            std::printf("%s: skipped: %s\n", name.c_str(), j.program.skipped.c_str());
            skipped++;
            continue;
        }
        (held.ok ? passed : failed)++;
        std::fputs(submission_summary(name, held, stop, package.scoring, colours).c_str(), stdout);
        std::fputs(margin_line(r, limit).c_str(), stdout);
        if (!r.as_expected || options.verbose)
            std::fputs(failure_details(r).c_str(), stdout);
        std::fflush(stdout);
    }
    if (isatty(1))
        std::fputs(group_table(results).c_str(), stdout);
    std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    if (options.write_timelimit) {
        std::string file = write_time_limit(package, limit.seconds);
        std::printf("judge: time limit %g s written to %s\n", limit.seconds, visible(file).c_str());
    }
    return failed ? 1 : 0;
}

} // namespace judge
