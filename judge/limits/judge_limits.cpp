#include "judge_limits.h"

#include <algorithm>

namespace judge {

Limits solution_limits(long long option_memory_mb, long long package_memory_mb,
                       long long package_output_mb)
{
    Limits l;
    l.memory_bytes = (option_memory_mb ? option_memory_mb : package_memory_mb) * mib;
    l.output_bytes = package_output_mb * mib;
    return l;
}

TestTime test_time(double time_limit, double margin)
{
    TestTime t;
    t.cpu_seconds = time_limit * margin;
    t.wall_seconds = 3 * time_limit + (t.cpu_seconds - time_limit);
    return t;
}

Limits test_limits(const Limits &solution, const TestTime &time, long long address_space_mb)
{
    Limits l = solution;
    l.cpu_seconds = time.cpu_seconds;
    l.wall_seconds = time.wall_seconds;
    l.disk_bytes = solution.output_bytes + mib;
    if (address_space_mb)
        l.address_bytes = l.memory_bytes + address_space_mb * mib;
    return l;
}

Limits build_limits(const Guarantees &g)
{
    Limits l;
    l.cpu_seconds = std::max(60.0, g.compilation_seconds);
    l.wall_seconds = l.cpu_seconds;
    l.memory_bytes = std::max(2048LL, g.compilation_mb) * mib;
    l.output_bytes = 64 << 10;
    l.disk_bytes = l.memory_bytes;
    l.processes = 128;
    return l;
}

long long address_space_of(const Limits &limits)
{
    return limits.address_bytes ? limits.address_bytes : limits.memory_bytes;
}

HostLimits validator_limits(const Guarantees &g)
{
    HostLimits l;
    l.wall_seconds = std::max(l.wall_seconds, g.validation_seconds);
    l.memory_bytes = std::max(l.memory_bytes, g.validation_mb * mib);
    l.file_bytes = std::max(l.file_bytes, g.validation_output_mb * mib);
    return l;
}

HostLimits interactive_validator_limits(const Limits &run_limits, long long address_space_mb,
                                        const Guarantees &g)
{
    HostLimits l = validator_limits(g);
    // Its time waiting for the solution is no validation time: its wall clock is the
    // solution's, and more.
    l.wall_seconds = run_limits.wall_seconds + backstop_seconds + g.validation_seconds;
    // Its memory is an address-space limit: a language that reserves more than it uses (a
    // JVM, PyPy) gets its room beyond it, as a solution does.
    l.memory_bytes = std::max(run_limits.memory_bytes, g.validation_mb * mib) + address_space_mb * mib;
    return l;
}

} // namespace judge
