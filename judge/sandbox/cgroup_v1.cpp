// A box's accounting on cgroup v1 (cgroup_v1.h).
#include "cgroup_v1.h"

#include "cgroup_fs.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge::cgroup::v1 {

// The files a group keeps open: the memory controller's, then pids.max and cpuacct.usage, each
// in its hierarchy's cgroup.
const std::vector<GroupFile> files = {
    {&Group::limit, 0, "memory.limit_in_bytes", O_RDWR, false},
    {&Group::memsw, 0, "memory.memsw.limit_in_bytes", O_RDWR, true},
    {&Group::peak, 0, "memory.max_usage_in_bytes", O_RDWR, false},
    {&Group::force_empty, 0, "memory.force_empty", O_WRONLY, false},
    {&Group::stat, 0, "memory.numa_stat", O_RDONLY, true},
    {&Group::usage, 0, "memory.usage_in_bytes", O_RDONLY, false},
    {&Group::events, 0, "memory.oom_control", O_RDONLY, false},
    {&Group::pids, 1, "pids.max", O_RDWR, false},
    {&Group::cpu, 2, "cpuacct.usage", O_RDONLY, false}};

namespace {

// What the memory controller has on its file lists (the page cache of what runs read; only
// whether it is 0 counts), -1 when it cannot be read: memory.numa_stat's line "file=PAGES
// N0=PAGES...", or memory.stat's active_file and inactive_file (bytes). memory.numa_stat
// costs a run far less: memory.stat formats each of the controller's some forty counters
// twice (the cgroup's and its tree's).
long long on_file_lists(const Group &g)
{
    if (!g.numa_stat)
        return get_sum(g.stat, {"active_file", "inactive_file"});
    char buf[4096];
    ssize_t n = pread(g.stat, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return -1;
    buf[n] = 0;
    const char *line = std::strstr(buf, "\nfile=");
    return line ? std::strtoll(line + 6, nullptr, 10) : -1;
}

} // namespace

Place find(const std::string &self)
{
    Place p;
    // A line "N:controller[,controller...]:path" per hierarchy.
    for (const char *controller : {"memory", "pids", "cpuacct"}) {
        std::string path;
        size_t start = 0;
        for (size_t end; (end = self.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = self.substr(start, end - start);
            size_t a = line.find(':'), b = line.find(':', a + 1);
            if (a == std::string::npos || b == std::string::npos)
                continue;
            std::string list = "," + line.substr(a + 1, b - a - 1) + ",";
            if (list.find("," + std::string(controller) + ",") != std::string::npos)
                path = line.substr(b + 1);
        }
        std::string parent = hierarchy + "/" + controller + path;
        while (parent.back() == '/')
            parent.pop_back();
        if (path.empty() || !may_make(parent, false)) {
            Place none;
            none.why_none = std::string("no cgroup v1 ") + controller +
                            " hierarchy that this process may make cgroups in (root may)";
            return none;
        }
        p.parents.push_back(parent);
    }
    p.version = 1;
    return p;
}

bool make_dirs(Group &g, const Place &p, const std::string &name, std::string &error)
{
    g.version = 1;
    for (const std::string &parent : p.parents) {
        std::string dir = parent + "/" + name;
        mkdir(dir.c_str(), 0755);
        if (!enter_dir(g, dir, error))
            return false;
    }
    if (open_files(g, files, error)) {
        g.limit_set = get(g.limit, ""); // memory+swap follows it
        g.numa_stat = g.stat >= 0;
        if (!g.numa_stat)
            g.stat = open_file(g.dirs[0] + "/memory.stat", O_RDONLY, error);
    }
    return error.empty();
}

bool prepare(Group &g, long long memory_bytes, long long room, long long processes,
             std::string &error)
{
    // Only what an earlier run left on the file lists (the page cache of what it read) could
    // be reclaimed for this one; memory.force_empty, which retries while anything at all is
    // charged (judge-box's own memory, the program's files), runs only when there is some.
    long long file_lists = on_file_lists(g); // one read
    if (file_lists != 0 && !put(g.force_empty, 0, "memory.force_empty", error))
        return false;
    return set_limits(g, memory_bytes + round_up_mib(std::max(get(g.usage, ""), 0LL)) + room,
                      processes, error);
}

bool reset_peak(Group &g, std::string &error)
{
    return put(g.peak, 0, "memory peak", error);
}

long long cpu_ms(const Group &g)
{
    return get(g.cpu, "") / 1000000;
}

} // namespace judge::cgroup::v1
