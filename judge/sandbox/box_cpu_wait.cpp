// A run's wait for a CPU (box_cpu_wait.h).
#include "box_cpu_wait.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>

namespace judge::box {

namespace {

// The scheduler's run delay of a process's threads (/proc/PID/task/TID/schedstat: the time
// on a CPU, then the time waiting for one, in ns): the longest, in ms.
long long longest_wait_ms(const std::string &pid)
{
    long long longest = 0;
    std::string tasks = "/proc/" + pid + "/task";
    DIR *d = opendir(tasks.c_str());
    if (!d)
        return 0;
    for (struct dirent *e; (e = readdir(d));) {
        unsigned long long ran = 0, waited = 0;
        FILE *f = e->d_name[0] != '.' ? std::fopen((tasks + "/" + e->d_name + "/schedstat").c_str(), "re")
                                      : nullptr;
        if (f && std::fscanf(f, "%llu %llu", &ran, &waited) == 2)
            longest = std::max(longest, (long long)(waited / 1000000));
        if (f)
            std::fclose(f);
    }
    closedir(d);
    return longest;
}

} // namespace

long long run_wait_ms(const Options &opt, pid_t child)
{
    if (opt.plain_dir)
        return longest_wait_ms(std::to_string(child));
    long long longest = 0;
    DIR *d = opendir("/proc");
    if (!d)
        return 0;
    for (struct dirent *e; (e = readdir(d));)
        if (e->d_name[0] >= '1' && e->d_name[0] <= '9' && std::strcmp(e->d_name, "1") != 0)
            longest = std::max(longest, longest_wait_ms(e->d_name));
    closedir(d);
    return longest;
}

} // namespace judge::box
