#include "own_limits.h"

#include "fault.h"
#include "judge_limits.h"

#include <string>
#include <sys/resource.h>

namespace judge {

namespace {

constexpr rlim_t unlimited = RLIM_INFINITY;

struct Need {
    int resource;
    const char *name, *option; // as the shell's ulimit names it
    rlim_t unit;               // of ulimit's figures, in the limit's own units
    const char *unit_name;
    rlim_t least;
    std::string why;
};

std::string figure(rlim_t value, const Need &n)
{
    // Rounds up, so the figure the message suggests covers the need: 1500 bytes in units of 1024
    // give (1500 + 1023) / 1024 = 2. Unlimited is tested first because it is no real amount to
    // divide.
    return value == unlimited ? "unlimited"
                              : std::to_string((unsigned long long)((value + n.unit - 1) / n.unit));
}

} // namespace

void raise_own_limits(int workers, long long memory_bytes)
{
    const rlim_t per_worker =
        (rlim_t)(build_limits().processes + box_own_processes + validator_processes);
    const Need needs[] = {
        {RLIMIT_CPU, "CPU time", "-t", 1, " s", unlimited, " (judge sets each run's own)"},
        {RLIMIT_FSIZE, "file size", "-f", 1024, " KiB", unlimited, " (judge sets each run's own)"},
        {RLIMIT_AS, "address space", "-v", 1024, " KiB", unlimited,
         " (judge sets each run's own, and a JVM reserves far more than it uses)"},
        {RLIMIT_STACK, "stack size", "-s", 1024, " KiB", (rlim_t)memory_bytes,
         " (a run's stack is its memory limit)"},
        {RLIMIT_NOFILE, "open files", "-n", 1, "", build_open_files, " (a build may open as many)"},
        {RLIMIT_NPROC, "process", "-u", 1, "", per_worker * (rlim_t)workers + 16,
         " for " + std::to_string(workers) + " workers (-j sets fewer)"},
    };
    for (const Need &n : needs) {
        struct rlimit r;
        if (getrlimit(n.resource, &r) != 0)
            continue;
        if (r.rlim_max != unlimited && r.rlim_max < n.least)
            fault(std::string("the ") + n.name + " limit (ulimit " + n.option + ") is " +
                  figure(r.rlim_max, n) + n.unit_name + ", and judge needs " +
                  (n.least == unlimited ? "it unlimited" : "at least " + figure(n.least, n)) +
                  n.why + ": raise it (ulimit " + n.option + " " + figure(n.least, n) +
                  ") or start judge where it is not set");
        if (r.rlim_cur != unlimited && r.rlim_cur < n.least) {
            r.rlim_cur = n.least == unlimited ? r.rlim_max : n.least;
            setrlimit(n.resource, &r);
        }
    }
}
} // namespace judge
