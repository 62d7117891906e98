// judge: judges solutions against the whole test set of a problem package, each solution in
// a sandbox of its own, and prints a row per test and a summary per solution; with no
// solution, judges the package's own submissions and checks each gets its directory's verdict.
#include "console.h"
#include "fault.h"
#include "kit.h"
#include "options.h"
#include "text.h"

#include <csignal>
#include <cstdio>

using namespace judge;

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
