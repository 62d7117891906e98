// A run's wait for a CPU (box_cpu_wait.h).
#include "box_cpu_wait.h"

#include "listing.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace judge::box {

namespace {

// The scheduler's run delay of a process's threads (/proc/PID/task/TID/schedstat: the time
// on a CPU, then the time waiting for one, in ns): the longest, in ms.
long long longest_wait_ms(const std::string &pid)
{
    long long longest = 0;
    std::string tasks = "/proc/" + pid + "/task";
    std::vector<std::string> names;
    list_directory(tasks, names);
    for (const std::string &tid : names) {
        unsigned long long ran = 0, waited = 0;
        FILE *f = std::fopen((tasks + "/" + tid + "/schedstat").c_str(), "re");
        if (f && std::fscanf(f, "%llu %llu", &ran, &waited) == 2)
            longest = std::max(longest, (long long)(waited / 1000000));
        if (f)
            std::fclose(f);
    }
    return longest;
}

} // namespace

long long run_wait_ms(const Options &opt, pid_t child)
{
    if (opt.plain_dir)
        return longest_wait_ms(std::to_string(child));
    long long longest = 0;
    std::vector<std::string> names;
    list_directory("/proc", names);
    for (const std::string &name : names)
        if (name[0] >= '1' && name[0] <= '9' && name != "1")
            longest = std::max(longest, longest_wait_ms(name));
    return longest;
}

} // namespace judge::box
