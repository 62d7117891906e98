// judge's command line (options.h): the usage text, and each option read and checked.
#include "options.h"

#include "fault.h"
#include "text.h"
#include "values.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace judge {

namespace {

const char usage_text[] =
    "usage: judge PROBLEM [SOLUTION...] [-t SECONDS] [-m MEGABYTES] [-j JOBS]\n"
    "             [--stdio | --file-convention] [--keep] [-v] [--no-sandbox] [--languages FILE]\n"
    "             [--json FILE] [--html FILE] [--write-timelimit] [--test GLOB] [--validate]\n"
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
    "  --stdio          input on standard input, answer on standard output: the default, but\n"
    "                   for a package whose judge.yaml asks for the file convention\n"
    "  --file-convention  the file convention for the SOLUTIONs: PROBLEM.in and PROBLEM.out in\n"
    "                   the working directory, standard input empty\n"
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

// The options that are a switch, and those whose value is kept as it is given.
const std::pair<const char *, bool Options::*> switches[] = {
    {"--stdio", &Options::stdio},           {"--file-convention", &Options::file_convention},
    {"--keep", &Options::keep},             {"-v", &Options::verbose},
    {"--no-sandbox", &Options::no_sandbox}, {"--write-timelimit", &Options::write_timelimit},
    {"--validate", &Options::validate},
};
const std::pair<const char *, std::string Options::*> texts[] = {
    {"--languages", &Options::languages},
    {"--json", &Options::json},
    {"--html", &Options::html},
    {"--test", &Options::test},
};

// The member that arg names in table, or none.
template <class T, size_t n>
T Options::*member_of(const std::pair<const char *, T Options::*> (&table)[n], const std::string &arg)
{
    for (const auto &[name, member] : table)
        if (arg == name)
            return member;
    return nullptr;
}

// Never returns, as fault throws. The checks below rely on that: they go straight on to use the
// value they have just tested.
[[noreturn]] void usage_error(const std::string &message)
{
    fault(message + " (see judge --help)");
}

} // namespace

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
        std::string Options::*text = member_of(texts, arg);
        if (bool Options::*on = member_of(switches, arg)) {
            o.*on = true;
        } else if (arg == "-t" || arg == "-m" || arg == "-j" || text) {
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
            if (text)
                o.*text = value;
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
    if (o.stdio && o.file_convention)
        usage_error("--stdio and --file-convention ask for two conventions: give one");
    if (o.file_convention && o.solutions.empty())
        usage_error("--file-convention is for the SOLUTIONs given: the submissions are judged by "
                    "standard input and output, as judging systems judge them");
    if (o.write_timelimit && !o.solutions.empty())
        usage_error("--write-timelimit sets the package's time limit from its own submissions: give no SOLUTION");
    return o;
}

} // namespace judge
