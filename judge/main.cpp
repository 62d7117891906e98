// judge: judges solutions against the whole test set of a problem package, each solution in
// a sandbox of its own, and prints a row per test and a summary per solution; with no
// solution, judges the package's own submissions and checks each gets its directory's verdict.
#include "expectations.h"
#include "fault.h"
#include "cores.h"
#include "expected.h"
#include "validation_data.h"
#include "files.h"
#include "host.h"
#include "judging.h"
#include "languages.h"
#include "own_limits.h"
#include "package.h"
#include "paths.h"
#include "pool.h"
#include "programs.h"
#include "report_html.h"
#include "report_json.h"
#include "report_text.h"
#include "write_limit.h"
#include "record.h"
#include "text.h"
#include "tree.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace judge;

namespace {

const char usage_text[] =
    "usage: judge PROBLEM [SOLUTION...] [-t SECONDS] [-m MEGABYTES] [-j JOBS] [--stdio] [--keep]\n"
    "             [-v] [--no-sandbox] [--languages FILE] [--json FILE] [--html FILE]\n"
    "             [--write-timelimit] [--test GLOB] [--validate]\n"
    "\n"
    "Judges each SOLUTION on every test of PROBLEM (data/sample, then data/secret, with their\n"
    "test groups, in name order) and prints one row per test (verdict, CPU time, peak memory)\n"
    "and one summary line per solution. With no SOLUTION, judges every submission of the\n"
    "package's submissions/ directory and checks that each gets the verdict its directory\n"
    "expects.\n"
    "\n"
    "  PROBLEM          a problem package directory, or toothpicks, marbles, wordscale or\n"
    "                   handloop: the kit's own package\n"
    "  SOLUTION         an executable, or a source file or directory of one language that\n"
    "                   judge compiles or runs as its language table says (C, C++, Java,\n"
    "                   Kotlin, Python 3, sh)\n"
    "  -t SECONDS       the time limit (default: the package's .timelimit, else 10; with no\n"
    "                   SOLUTION, inferred from the accepted submissions)\n"
    "  -m MEGABYTES     the memory limit (default: problem.yaml's limits, else 2048)\n"
    "  -j JOBS          runs at most JOBS runs at once, each on a core of its own (default:\n"
    "                   the cores judge may use, as many runs as memory holds at their limit)\n"
    "  --stdio          input on standard input, answer on standard output (the default is the\n"
    "                   file convention: PROBLEM.in and PROBLEM.out in the current directory)\n"
    "  --keep           keep the scratch directories (run directory, answer, standard error,\n"
    "                   feedback) and print their paths\n"
    "  -v               say how the sandbox accounts, and show the tail of the solution's\n"
    "                   standard error and, for a rejection, the validator's message and the\n"
    "                   first line where the answer differs\n"
    "  --no-sandbox     run the solutions without the sandbox (it is refused otherwise when\n"
    "                   bubblewrap is missing)\n"
    "  --languages FILE the language table to use instead of the kit's languages.yaml\n"
    "  --json FILE      write the results as JSON to FILE: every solution and test, the limits\n"
    "  --html FILE      write the results as one HTML page to FILE\n"
    "  --write-timelimit  with no SOLUTION, write the time limit judge set into the package's\n"
    "                   .timelimit\n"
    "  --validate       judge no submission: check every .in with the input validators and\n"
    "                   every .ans with the output validator, and the validation data, a row\n"
    "                   a file\n"
    "  --test GLOB      run only the tests whose names, or groups, GLOB matches (secret/big,\n"
    "                   'sample/*', 'secret/{1,2}-*')\n"
    "  --help           print this text\n"
    "\n"
    "Verdicts: CORRECT!, a rejection's reason, TIME LIMIT EXCEEDED, MEMORY LIMIT EXCEEDED,\n"
    "OUTPUT LIMIT EXCEEDED, RUN ERROR, NO ANSWER, COMPILE ERROR.\n"
    "Exit status: 0 when every solution is CORRECT! on every test (with no SOLUTION: when every\n"
    "submission gets its expected verdict); 1 otherwise; 2 for a fault on the judges' side.\n";

struct Options {
    std::string problem;
    std::vector<std::string> solutions;
    double time_limit = 0;
    long long memory_mb = 0;
    int jobs = 0;
    bool stdio = false, keep = false, verbose = false, no_sandbox = false, write_timelimit = false,
         validate = false;
    std::string languages, json, html, test;
};

[[noreturn]] void usage_error(const std::string &message)
{
    fault(message + " (see judge --help)");
}

Options read_options(int argc, char **argv)
{
    Options o;
    std::vector<std::string> words;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage_text, stdout);
            std::exit(0);
        }
        if (arg == "-t" || arg == "-m" || arg == "-j" || arg == "--languages" || arg == "--json" ||
            arg == "--html" || arg == "--test") {
            if (i + 1 >= argc)
                usage_error(arg + " needs a value");
            std::string value = argv[++i];
            if (arg == "-t" && !parse_seconds(value, o.time_limit))
                usage_error("-t '" + value + "': the time limit must be a positive number of seconds, at most 86400");
            if (arg == "-m" && !parse_megabytes(value, o.memory_mb))
                usage_error("-m '" + value + "': the memory limit must be a positive whole number of megabytes, at most 1048576");
            long long jobs = 0;
            if (arg == "-j" && (!parse_megabytes(value, jobs) || jobs > 1024))
                usage_error("-j '" + value + "': the number of jobs must be a whole number from 1 to 1024");
            if (arg == "-j")
                o.jobs = (int)jobs;
            if (arg == "--languages")
                o.languages = value;
            if (arg == "--json")
                o.json = value;
            if (arg == "--html")
                o.html = value;
            if (arg == "--test")
                o.test = value;
        } else if (arg == "--stdio") {
            o.stdio = true;
        } else if (arg == "--keep") {
            o.keep = true;
        } else if (arg == "-v") {
            o.verbose = true;
        } else if (arg == "--no-sandbox") {
            o.no_sandbox = true;
        } else if (arg == "--write-timelimit") {
            o.write_timelimit = true;
        } else if (arg == "--validate") {
            o.validate = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            usage_error("unknown option " + visible(arg));
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) {
        std::fputs(usage_text, stderr);
        std::exit(2);
    }
    o.problem = words[0];
    o.solutions.assign(words.begin() + 1, words.end());
    if (o.validate && (!o.solutions.empty() || o.write_timelimit))
        usage_error("--validate checks the package's data alone: give no SOLUTION nor --write-timelimit");
    if (o.write_timelimit && !o.solutions.empty())
        usage_error("--write-timelimit sets the package's time limit from its own submissions: give no SOLUTION");
    return o;
}

// Where judge is: its directory, links resolved.
std::string kit_bin()
{
    std::string dir = this_program_dir();
    if (dir.empty())
        fault("cannot find where judge is installed");
    return dir;
}

std::string find_package(const std::string &problem, const std::string &bin)
{
    if (is_dir(problem))
        return problem;
    if (problem != "toothpicks" && problem != "marbles" && problem != "wordscale" && problem != "handloop")
        fault(visible(problem) + ": no such problem package directory");
    for (const std::string &dir : {bin + "/../packages/" + problem, bin + "/../share/judging-kit/packages/" + problem})
        if (is_dir(dir))
            return dir;
    fault("the kit's " + problem + " package is missing: build it (cmake --build build --target packages)");
}

std::string find_languages(const Options &o, const std::string &bin)
{
    if (!o.languages.empty())
        return o.languages;
    for (const std::string &path : {bin + "/languages.yaml", bin + "/../share/judging-kit/languages.yaml"})
        if (is_regular(path))
            return path;
    fault("the language table languages.yaml is missing beside " + bin + "/judge: build the kit");
}

// The kit's and the package's paths, which the sandbox hides where it shows them.
std::vector<std::string> masks_of(const Package &p, const std::string &bin)
{
    std::vector<std::string> paths = {p.dir, real_path(bin + "/../share/judging-kit"),
                                      real_path(bin + "/../packages")};
    std::vector<std::string> masks;
    for (const std::string &path : paths) {
        bool covered = false;
        for (const std::string &other : paths)
            covered = covered || (other != path && !other.empty() && is_below(path, other));
        if (!path.empty() && !covered)
            masks.push_back(path);
    }
    return masks;
}

std::string cache_dir(const std::string &scratch)
{
    const char *xdg = std::getenv("XDG_CACHE_HOME");
    const char *home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : "/nonexistent") + "/.cache";
    std::string dir = base + "/judging-kit/validators";
    make_parents(dir + "/x");
    if (is_dir(dir) && access(dir.c_str(), W_OK) == 0)
        return dir;
    dir = scratch + "/validators";
    mkdir(dir.c_str(), 0700);
    return dir;
}

std::string user_name()
{
    struct passwd *pw = getpwuid(geteuid());
    return pw ? pw->pw_name : std::to_string(geteuid());
}

std::atomic<int> interrupted{0};

// Ctrl-C and its kin: every sandbox and validator is killed at once; main then cleans up.
void watch_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int sig = 0;
        sigwait(&set, &sig);
        interrupted = sig;
        stop_all_boxes();
        kill_host_programs();
    }).detach();
}

struct Colours {
    const char *green = "", *red = "", *plain = "";
};

// A progress line on a terminal while results are awaited.
struct Progress {
    bool on = isatty(1);
    std::atomic<int> done{0};
    int total = 0;
    bool shown = false;
    void show()
    {
        if (!on || total < 2)
            return;
        std::printf("\r[%d/%d tests]", done.load(), total);
        std::fflush(stdout);
        shown = true;
    }
    void clear()
    {
        if (shown)
            std::printf("\r\033[K");
        shown = false;
    }
};

template <class T> T await(std::future<T> &f, Progress &progress)
{
    while (f.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (interrupted)
            throw Fault{""};
        progress.show();
    }
    progress.clear();
    return f.get();
}

struct Judged {               // one solution's results
    Prepared program;
    std::vector<std::future<Outcome>> tests;
    std::vector<Outcome> results;  // of the tests awaited so far
    std::shared_ptr<std::atomic<int>> failed_at;  // the first test not CORRECT!, in stop mode
};

// A solution's outcomes of every test given to the pool so far, awaited in test order.
const std::vector<Outcome> &collect(Judged &j, Progress &progress)
{
    while (j.results.size() < j.tests.size())
        j.results.push_back(await(j.tests[j.results.size()], progress));
    return j.results;
}

class Kit {
public:
    Kit(const Options &o) : options(o) {}
    ~Kit()
    {
        judging.reset(); // every sandbox gone before its scratch
        if (!setup.scratch.empty() && !options.keep)
            remove_tree(setup.scratch);
    }
    int main();

private:
    void build_validators(Pool &pool);
    void take_validators(Pool &pool);
    std::string interpreters() const;
    std::vector<Judged> &start(Pool &pool, const std::vector<std::string> &paths);
    void run_tests(Pool &pool, Judged &j, double time_limit, bool stop);
    const std::vector<Outcome> &remeasured(Pool &pool, Judged &j, const Program &submission);
    int judge_solutions(Pool &pool);
    int judge_submissions(Pool &pool);
    int validate_data(Pool &pool);
    void print_row(const Test &test, const Outcome &out);
    std::string score_text(const Result &result) const;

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
    std::vector<Judged> judged;
    std::vector<bool> selected;  // the tests that --test names, or every one
    Results results;
};

// The validators' builds go to the pool first, so that they run beside the compiles.
void Kit::build_validators(Pool &pool)
{
    cache = cache_dir(setup.scratch);
    // 2025-09: the package's constants replaced in the validators' sources.
    auto substituted = [this](Program v) {
        v.path = with_constants(v.path, package.constants, setup.scratch);
        return v;
    };
    if (package.validation == "custom")
        for (const Program &v : package.output_validators)
            output_builds.push_back(pool.run<Prepared>([this, v = substituted(v)](int w) {
                return prepare_validator(v, package, cache, "output validator", build,
                                         setup.cpus[(size_t)w]);
            }));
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
            setup.validators.push_back(OutputValidator{v.command, path, v.address_space_mb});
    }
    if (package.validation == "custom") {
        setup.default_validation = false;
        if (setup.validators.empty())
            fault(package.dir + "/output_validators: no output validator: neither a build script "
                                "nor an executable run, nor the sources of one language");
        if (package.interactive && setup.validators.size() > 1)
            fault(package.dir + "/output_validators: more than one validator for an interactive problem");
    } else {
        setup.validators = {OutputValidator{{bin + "/default-validator"}, bin + "/default-validator", 0}};
        if (access(setup.validators[0].command[0].c_str(), X_OK) != 0)
            fault(setup.validators[0].command[0] + " is missing: build the kit (cmake --build build)");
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

// Which interpreter runs each language that has a choice of them ("; Python 3 under
// /usr/bin/pypy3"), or "": the time limits it infers depend on it.
std::string Kit::interpreters() const
{
    std::string text;
    for (const Language &l : languages)
        if (!l.fallback_run.empty())
            text += "; " + l.name + " under " + l.run[0] +
                    (l.run == l.fallback_run ? " (the preferred one is not installed)" : "");
    return text;
}

// Compiles the solutions; their runs, given to the pool later, refer to judged, which
// outlives the pool's workers.
std::vector<Judged> &Kit::start(Pool &pool, const std::vector<std::string> &paths)
{
    std::vector<std::future<Prepared>> prepared;
    for (size_t i = 0; i < paths.size(); i++) {
        std::string work = setup.scratch + "/solution." + std::to_string(i + 1);
        if (mkdir(work.c_str(), 0755) != 0)
            fault("cannot make " + work + ": " + std::strerror(errno));
        std::string path = paths[i];
        prepared.push_back(pool.run<Prepared>([this, path, work](int w) {
            return prepare_submission(path, work, build, setup.cpus[(size_t)w]);
        }));
    }
    judged = std::vector<Judged>(paths.size());
    for (size_t i = 0; i < paths.size(); i++) {
        judged[i].program = await(prepared[i], progress);
        judged[i].failed_at = std::make_shared<std::atomic<int>>(INT_MAX);
    }
    return judged;
}

void Kit::run_tests(Pool &pool, Judged &j, double time_limit, bool stop)
{
    if (j.program.compile_error || !j.program.skipped.empty())
        return;
    for (size_t t = 0; t < package.tests.size(); t++) {
        progress.total++;
        const Prepared *program = &j.program;
        std::shared_ptr<std::atomic<int>> failed_at = j.failed_at;
        j.tests.push_back(pool.run<Outcome>([this, program, t, time_limit, stop, failed_at](int w) {
            Outcome out;
            if (!(interrupted || !selected[t] || (stop && (int)t > failed_at->load()))) {
                out = judging->run_test(w, *program, package.tests[t], time_limit);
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

void Kit::print_row(const Test &test, const Outcome &out)
{
    const char *colour = out.verdict.kind == Kind::correct ? colours.green : colours.red;
    std::printf("%-24s %s%-34s%s %6s s %8s MiB\n", visible(test.name).c_str(), colour,
                out.verdict.text.c_str(), colours.plain, seconds(out.cpu_ms).c_str(),
                mebibytes(out.peak_bytes).c_str());
    std::fputs(out.details.c_str(), stdout);
    if (options.keep)
        std::printf("    kept: %s/ (run/: the run directory's files; answer; stderr; feedback/)\n",
                    visible(out.dir).c_str());
    std::fflush(stdout);
}

// A scoring problem's summary gives the score.
std::string Kit::score_text(const Result &result) const
{
    if (!package.scoring)
        return "";
    char text[64];
    std::snprintf(text, sizeof text, ", score %g", result.score);
    return text;
}

// The outcomes of a submission that sets the time limit, its slowest run measured again
// twice, alone, and the least of the three times kept (as its outcome's time), until its slowest is a time so
// measured: what disturbs a run (others sharing the cores' caches and the memory's
// bandwidth, a cold start, a JVM's compiler threads) only adds to its time, and a limit
// rounded up from the slowest run moved by a whole second from one judging to the next.
const std::vector<Outcome> &Kit::remeasured(Pool &pool, Judged &j, const Program &submission)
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
                return judging->run_test(w, j.program, package.tests[t], 60);
            });
            Outcome out = await(future, progress);
            if (out.verdict.kind == Kind::correct)
                outs[t].cpu_ms = std::min(outs[t].cpu_ms, out.cpu_ms);
        }
    }
}

// Judges the solutions named on the command line: every row, then a summary each.
int Kit::judge_solutions(Pool &pool)
{
    results.time.seconds = options.time_limit ? options.time_limit : package.time_limit ? package.time_limit : 10;
    results.time.source = options.time_limit ? "-t" : package.time_limit ? ".timelimit" : "default";
    results.time.tle_seconds = results.time.seconds;
    double time_limit = results.time.seconds;
    std::vector<Judged> &all = start(pool, options.solutions);
    take_validators(pool);
    for (Judged &j : all)
        if (!j.program.skipped.empty())
            fault(j.program.skipped);
    for (Judged &j : all)
        run_tests(pool, j, time_limit, false);
    int failures = 0;
    for (Judged &j : all) {
        std::string name = visible(j.program.name);
        if (j.program.compile_error)
            std::printf("%s: COMPILE ERROR\n%s", name.c_str(),
                        indented(first_lines(j.program.log, 10), "    ").c_str());
        for (size_t t = 0; t < j.tests.size(); t++) {
            j.results.push_back(await(j.tests[t], progress));
            if (j.results.back().ran)
                print_row(package.tests[t], j.results.back());
        }
        Held held = hold(package, Program{}, !j.program.compile_error, j.results);
        results.solutions.push_back(solution_result(j.program.name, "", j.program, package, j.results,
                                                    j.results, held));
        const Result &whole = held.whole;
        const char *colour = whole.verdict.kind == Kind::correct ? colours.green : colours.red;
        std::printf("%s: %s%s%s (largest time %s s%s)\n", name.c_str(), colour,
                    whole.verdict.text.c_str(), colours.plain, seconds(whole.cpu_ms).c_str(),
                    score_text(whole).c_str());
        std::fflush(stdout);
        if (!setup.stdio && !package.interactive)
            std::fputs(convention_hint(results.solutions.back(), package.base).c_str(), stdout);
        failures += whole.verdict.kind != Kind::correct;
    }
    return failures ? 1 : 0;
}

// The submissions mode: every input checked, then every submission judged (each up to its
// first test that is not CORRECT!) and held against its directory.
int Kit::judge_submissions(Pool &pool)
{
    if (!is_dir(package.dir + "/submissions"))
        fault(package.dir + "/submissions: missing: no solution to judge");
    std::vector<std::string> paths;
    std::vector<const Program *> programs;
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
            roles.push_back(role);
        }
    }
    std::vector<Judged> &all = start(pool, paths);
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
                run_tests(pool, all[i], 60, stop);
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
    double time_limit = limit.seconds, tle_limit = limit.tle_seconds;
    // The submissions that must exceed the limit first, whose runs take longest: the rest
    // fill the workers beside them. Their lines still come out in the directories' order.
    for (bool slow : {true, false})
        for (size_t i = 0; i < all.size(); i++)
            if (roles[i].upper == slow && !(inferred && roles[i].lower))
                run_tests(pool, all[i], slow ? tle_limit : time_limit, stop);

    int &passed = results.passed, &failed = results.failed;
    for (size_t i = 0; i < all.size(); i++) {
        Judged &j = all[i];
        const Program &s = *programs[i];
        std::vector<Outcome> run = collect(j, progress), outcomes = run;
        if (roles[i].upper && stop)
            hold_to_limit(outcomes, time_limit);
        Held held = hold(package, s, !j.program.compile_error, outcomes);
        results.solutions.push_back(
            solution_result(s.kind + "/" + s.name, s.kind, j.program, package, run, outcomes, held));
        const SolutionResult &r = results.solutions.back();
        std::string name = visible(r.name);
        if (!j.program.skipped.empty()) {
            std::printf("%s: skipped: %s\n", name.c_str(), j.program.skipped.c_str());
            skipped++;
            continue;
        }
        (held.ok ? passed : failed)++;
        std::printf("%s: %s (largest time %s s%s): %s%s%s\n", name.c_str(),
                    held.whole.verdict.text.c_str(), seconds(held.whole.cpu_ms).c_str(),
                    score_text(held.whole).c_str(), held.ok ? colours.green : colours.red,
                    held.ok ? "as expected"
                    : stop  ? ("FAILED: expected " + held.expected).c_str()
                            : ("FAILED: " + visible(held.expected)).c_str(),
                    colours.plain);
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

// --validate: the package's data without its submissions: each .in of the tests against
// every input validator and each .ans against the output validator (as the team's output,
// which it must accept), then the validation data of data/invalid_input (rejected by some
// input validator), invalid_output (rejected) and valid_output (accepted); a row a check.
int Kit::validate_data(Pool &pool)
{
    take_validators(pool);
    int checked = 0, wrong = 0;
    auto row = [&](const std::string &file, const std::string &what, bool ok, const std::string &message) {
        checked++;
        wrong += !ok;
        std::printf("%-32s %s%s%s %s%s\n", visible(file).c_str(), ok ? colours.green : colours.red,
                    ok ? "OK    " : "FAILED", colours.plain, what.c_str(),
                    message.empty() ? "" : (": " + message).c_str());
        std::fflush(stdout);
    };
    std::string message;
    for (size_t t = 0; t < package.tests.size(); t++) {
        if (!selected[t])
            continue;
        const Test &test = package.tests[t];
        for (const Prepared &v : input_validators) {
            bool accepted = judging->input_accepted(v, v.name, test, true, message);
            row(test.name + ".in", "accepted by the input validator " + visible(v.name.substr(v.name.rfind('/') + 1)), accepted,
                accepted ? "" : message);
        }
        if (!package.interactive && !test.answer.empty()) {
            Test answer = test;
            answer.output = test.answer;
            row(test.name + ".ans", "accepted by the output validator", judging->output_accepted(answer), "");
        }
    }
    for (const Test &t : package.invalid_input) {
        bool rejected = false;
        for (const Prepared &v : input_validators)
            rejected = rejected || !judging->input_accepted(v, v.name, t, false, message);
        row(t.name + ".in", "rejected by an input validator", rejected, "");
    }
    for (const std::vector<Test> *cases : {&package.invalid_output, &package.valid_output})
        for (const Test &t : package.interactive ? std::vector<Test>{} : *cases) {
            bool valid = cases == &package.valid_output;
            row(t.name + ".out", valid ? "accepted by the output validator" : "rejected by the output validator",
                judging->output_accepted(t) == valid, "");
        }
    std::printf("%d checked, %d failed\n", checked, wrong);
    return wrong ? 1 : 0;
}

int Kit::main()
{
    bin = kit_bin();
    package = read_package(find_package(options.problem, bin));
    languages = read_languages(find_languages(options, bin));
    if (std::string why = options.no_sandbox ? "" : Box::unavailable(); !why.empty())
        fault(why);

    setup.limits.memory_bytes = (options.memory_mb ? options.memory_mb : package.memory_mb) << 20;
    int workers = options.jobs ? options.jobs
                               : default_workers(std::max(setup.limits.memory_bytes, 2048LL << 20));
    // Before judge's first thread (the watcher of Ctrl-C) and anything built or judged.
    raise_own_limits(workers, setup.limits.memory_bytes);
    watch_signals();

    const char *tmp = std::getenv("TMPDIR");
    setup.scratch = make_temp_dir(std::string(tmp && *tmp ? tmp : "/tmp") + "/judge");
    // The sandbox's user (as root: nobody) binds a solution's directory from below it; the
    // tests' directories stay the judges' own.
    chmod(setup.scratch.c_str(), 0711);
    setup.package = &package;
    setup.limits.output_bytes = package.output_mb << 20;
    for (const Test &t : package.tests)
        selected.push_back(options.test.empty() || glob_matches(options.test, t.name));
    if (std::find(selected.begin(), selected.end(), true) == selected.end())
        fault("--test " + options.test + ": no test of " + package.dir + " matches");
    results.problem = package.dir;
    results.memory_mb = setup.limits.memory_bytes >> 20;
    results.output_mb = package.output_mb;
    setup.stdio = options.stdio || options.solutions.empty(); // the submissions mode: --stdio
    setup.keep = options.keep;
    setup.verbose = options.verbose;
    setup.sandbox = !options.no_sandbox;
    setup.masks = masks_of(package, bin);
    std::string unclaimed;
    setup.cpus = claim_cores(workers, unclaimed);
    build.sandbox = setup.sandbox;
    build.masks = setup.masks;
    build.languages = &languages;
    build.include_root = is_dir(package.dir + "/include")
                             ? with_constants(package.dir + "/include", package.constants, setup.scratch)
                             : "";
    build.include_default = package.words->version == Version::current;
    build.memory_mb = setup.limits.memory_bytes >> 20;
    build.sources_only = options.solutions.empty();
    if (isatty(1)) {
        colours.green = "\033[32m";
        colours.red = "\033[31m";
        colours.plain = "\033[0m";
    }

    for (const std::string &report : {options.json, options.html})
        if (!report.empty())
            write_text_file(report, ""); // a report that cannot be written fails before judging
    if (options.no_sandbox)
        std::printf("judge: the sandbox is off (--no-sandbox): solutions run with the rights of %s\n",
                    user_name().c_str());
    if (options.keep)
        std::printf("judge: scratch directories kept in %s\n", visible(setup.scratch).c_str());
    if (options.verbose && !interpreters().empty())
        std::printf("judge: %s\n", interpreters().substr(2).c_str());
    if (!options.no_sandbox) {
        Accounting a = Box::accounting();
        if (options.verbose)
            std::printf("judge: sandbox: bubblewrap as %s; memory, processes and CPU time: %s\n", a.user.c_str(),
                        a.cgroups ? ("the cgroup controllers (cgroup v" + std::to_string(a.cgroup_version) + ")").c_str()
                                  : ("an address-space limit, one process a run, its own CPU time (no cgroups: " +
                                     a.why_none + ")").c_str());
        else if (!a.cgroups && geteuid() == 0)
            std::fprintf(stderr, "judge: no cgroups (%s): a run is held to one process, its memory to its address space\n",
                         a.why_none.c_str());
    }
    if (options.verbose && !unclaimed.empty())
        std::printf("judge: cores: %s\n", visible(unclaimed).c_str());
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

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    int status = 2;
    try {
        Options options = read_options(argc, argv);
        Kit kit(options);
        status = kit.main();
    } catch (const Fault &f) {
        if (!interrupted)
            std::fprintf(stderr, "judge: %s\n", visible(f.message).c_str());
    }
    if (interrupted)
        return 128 + interrupted;
    return status;
}
