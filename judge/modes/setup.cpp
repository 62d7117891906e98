// The judging's setup (see kit.h), made once from the command line and the package before
// anything is built or judged, and what judge says of it first: the sandbox off, the
// scratch directories kept, and with -v the interpreters, the sandbox's accounting and the
// cores.
#include "kit.h"

#include "constants.h"
#include "cores.h"
#include "expectations.h"
#include "fault.h"
#include "files.h"
#include "installed.h"
#include "text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

std::string user_name()
{
    struct passwd *pw = getpwuid(geteuid());
    return pw ? pw->pw_name : std::to_string(geteuid());
}

} // namespace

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

void Kit::set_up(int workers, std::string &unclaimed)
{
    const char *tmp = std::getenv("TMPDIR");
    setup.scratch = make_temp_dir(std::string(tmp && *tmp ? tmp : "/tmp") + "/judge");
    // The sandbox's user (as root: nobody) binds a solution's directory from below it; the
    // tests' directories stay the judges' own.
    chmod(setup.scratch.c_str(), 0711);
    setup.package = &package;
    for (const Test &t : package.tests)
        selected.push_back(options.test.empty() || glob_matches(options.test, t.name));
    if (std::find(selected.begin(), selected.end(), true) == selected.end())
        fault("--test " + options.test + ": no test of " + package.dir + " matches");
    results.problem = package.dir;
    results.memory_mb = setup.limits.memory_bytes >> 20;
    results.output_mb = package.output_mb;
    // Standard input and output, as judging systems judge every package, for the submissions
    // mode always; for the SOLUTIONs given unless the package's judge.yaml or the command line
    // asks for the file convention.
    setup.stdio = options.stdio || options.solutions.empty() ||
                  !(options.file_convention || package.file_convention);
    setup.keep = options.keep;
    setup.verbose = options.verbose;
    setup.sandbox = !options.no_sandbox;
    setup.masks = masks_of(package, bin);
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
    build.answer_files = package.submit_answer;
    if (options.solutions.empty())
        build.submissions_root = real_path(package.dir + "/submissions");
    build.guarantees = package.guarantees;
    build.code_bytes = package.code_kb * 1024;
    build.allowed = package.languages;
    // A SOLUTION is a team's, refused in another language; the package's own submissions are
    // the jury's, judged with a warning (as BAPCtools judges them).
    build.refuse_others = !options.solutions.empty();
    if (isatty(1)) {
        colours.green = "\033[32m";
        colours.red = "\033[31m";
        colours.plain = "\033[0m";
    }
}

void Kit::announce(const std::string &unclaimed) const
{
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
}

} // namespace judge
