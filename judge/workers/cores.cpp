#include "cores.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// Shared by every user's judge, as /tmp is.
const char lock_dir[] = "/tmp/judging-kit-cores";

std::vector<int> allowed()
{
    cpu_set_t set;
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; c++)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    return cpus;
}

// Claims core c: true when this process now holds its lock. The descriptor stays open.
bool claim(int c)
{
    std::string path = std::string(lock_dir) + "/" + std::to_string(c);
    int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0444);
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    close(fd);
    return false;
}

} // namespace

int default_workers(long long memory_bytes)
{
    long long cores = (long long)allowed().size();
    long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    long long fit = pages > 0 && page > 0 && memory_bytes > 0
                        ? (long long)pages * page / memory_bytes
                        : cores;
    return (int)std::max(1LL, std::min(cores, fit));
}

std::vector<int> claim_cores(int workers)
{
    std::vector<int> cpus = allowed(), cores;
    if (cpus.empty())
        return std::vector<int>((size_t)workers, -1);
    mode_t old = umask(0);
    if (mkdir(lock_dir, 01777) != 0 && errno != EEXIST)
        cpus.clear();
    umask(old);
    size_t start = (size_t)getpid() % cpus.size();
    for (size_t k = 0; k < cpus.size() && (int)cores.size() < workers; k++) {
        size_t i = (start + k) % cpus.size();
        if (claim(cpus[i]))
            cores.push_back(cpus[i]);
    }
    // The rest share: round the cores from where this judge started.
    for (size_t k = 0; (int)cores.size() < workers; k++)
        cores.push_back(cpus.empty() ? -1 : cpus[(start + k) % cpus.size()]);
    return cores;
}

} // namespace judge
