// A box's accounting on cgroup v2 (cgroup_v2.h).
#include "cgroup_v2.h"

#include "cgroup_fs.h"
#include "text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace judge::cgroup::v2 {

// The files a group keeps open; memory.peak is from Linux 5.19 on (before, the run's memory
// is sampled).
const std::vector<GroupFile> files = {
    {&Group::limit, 0, "memory.max", O_RDWR, false},
    {&Group::peak, 0, "memory.peak", O_RDONLY, true},
    {&Group::usage, 0, "memory.current", O_RDONLY, false},
    {&Group::events, 0, "memory.events", O_RDONLY, false},
    {&Group::pids, 0, "pids.max", O_RDWR, false},
    {&Group::cpu, 0, "cpu.stat", O_RDONLY, false}};

namespace {

// What find set up, for release.
struct Setup {
    std::string own, leaf;            // delegated: judge's cgroup and the leaf it moved to
    std::vector<std::string> enabled; // the controllers judge enabled in own
    std::string top;                  // root: the cgroup judge made at the top
};

Setup &setup()
{
    static Setup s;
    return s;
}

// Enables the memory and pids controllers for dir's children, noting those it enabled.
bool enable_controllers(const std::string &dir, std::vector<std::string> *enabled)
{
    std::string on = read_small(dir + "/cgroup.subtree_control");
    for (const char *controller : {"memory", "pids"}) {
        if (has_word(on, controller))
            continue;
        if (!write_text(dir + "/cgroup.subtree_control", std::string("+") + controller))
            return false;
        if (enabled)
            enabled->push_back(controller);
    }
    return true;
}

// judge's own cgroup is delegated to it: it may reorganise it (an ordinary user may write
// there only where it was delegated; root only where systemd marked it delegated), and
// judge is its only process.
bool delegated(const std::string &own)
{
    for (const char *file : {"", "/cgroup.procs", "/cgroup.subtree_control"})
        if (access((own + file).c_str(), W_OK) != 0)
            return false;
    if (geteuid() == 0 && getxattr(own.c_str(), "trusted.delegate", nullptr, 0) <= 0 &&
        getxattr(own.c_str(), "user.delegate", nullptr, 0) <= 0)
        return false;
    std::string procs = read_small(own + "/cgroup.procs");
    return procs == std::to_string(getpid()) + "\n";
}

// Delegated: judge moves itself into a leaf of its own cgroup and enables the controllers
// there for its boxes.
bool take_own(Setup &s)
{
    s.leaf = s.own + "/judge." + std::to_string(getpid());
    if (mkdir(s.leaf.c_str(), 0755) != 0) {
        s.leaf.clear();
        return false;
    }
    if (!write_text(s.leaf + "/cgroup.procs", std::to_string(getpid())) ||
        !enable_controllers(s.own, &s.enabled) || !may_make(s.own, true)) {
        release();
        return false;
    }
    return true;
}

// Root without a delegated cgroup: judging-kit/ at the top of the hierarchy, shared by
// every judge of the machine and removed by the last.
bool make_top(Setup &s)
{
    if (!has_word(read_small(hierarchy + "/cgroup.subtree_control"), "memory") ||
        !has_word(read_small(hierarchy + "/cgroup.subtree_control"), "pids"))
        return false;
    s.top = hierarchy + "/judging-kit";
    struct stat st;
    if ((mkdir(s.top.c_str(), 0755) != 0 && errno != EEXIST) || lstat(s.top.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode) || !enable_controllers(s.top, nullptr) || !may_make(s.top, true)) {
        s.top.clear();
        return false;
    }
    return true;
}

} // namespace

Place find(const std::string &self)
{
    Setup &s = setup();
    Place p;
    size_t at = self.find("0::");
    if (at == std::string::npos) {
        p.why_none = "this process's cgroup v2 is unknown";
        return p;
    }
    s.own = hierarchy + self.substr(at + 3, self.find('\n', at) - at - 3);
    while (s.own.size() > hierarchy.size() && s.own.back() == '/')
        s.own.pop_back();
    if (s.own != hierarchy && delegated(s.own) && take_own(s)) {
        p.version = 2;
        p.parents = {s.own};
        return p;
    }
    s.own.clear();
    if (geteuid() == 0 && make_top(s)) {
        p.version = 2;
        p.parents = {s.top};
        return p;
    }
    p.why_none = geteuid() == 0
                     ? "the top of the cgroup v2 hierarchy lacks the memory and pids controllers"
                     : "no delegated cgroup: run judge as systemd-run --user --scope -p Delegate=yes judge ...";
    return p;
}

void release()
{
    Setup &s = setup();
    if (!s.leaf.empty()) {
        for (auto it = s.enabled.rbegin(); it != s.enabled.rend(); ++it)
            write_text(s.own + "/cgroup.subtree_control", "-" + *it);
        if (write_text(s.own + "/cgroup.procs", std::to_string(getpid())))
            rmdir(s.leaf.c_str());
    }
    if (!s.top.empty())
        rmdir(s.top.c_str()); // busy while another judge uses it: the last one removes it
    s.leaf.clear();
    s.top.clear();
    s.enabled.clear();
}

bool make_dirs(Group &g, const Place &p, const std::string &name, std::string &error)
{
    g.version = 2;
    std::string dir = p.parents[0] + "/" + name;
    if (mkdir(dir.c_str(), 0755) != 0 && errno == ENOENT && !setup().top.empty()) {
        // Another judge, ending, removed the shared judging-kit/ just now: made again.
        Setup again;
        if (make_top(again))
            mkdir(dir.c_str(), 0755);
    }
    if (!enter_dir(g, dir, error))
        return false;
    open_files(g, files, error);
    if (access((dir + "/memory.swap.max").c_str(), F_OK) == 0) {
        int swap = open_file(dir + "/memory.swap.max", O_WRONLY, error);
        bool ok = swap >= 0 && put(swap, 0, "memory.swap.max", error);
        if (swap >= 0)
            close(swap);
        if (!ok)
            return false;
    }
    g.limit_set = g.pids_set = -1;
    return error.empty();
}

bool prepare(Group &g, const Place &p, long long memory, long long processes,
             std::string &error)
{
    Group next;
    if (!make_dirs(next, p, unique_name(), error) || !set_limits(next, memory, processes, error)) {
        close_files(next);
        remove_dirs(next.dirs);
        return false;
    }
    std::string pids = read_small(g.dirs[0] + "/cgroup.procs");
    for (size_t start = 0, end; (end = pids.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string pid = pids.substr(start, end - start);
        if (pwrite(next.procs[0], pid.data(), pid.size(), 0) != (ssize_t)pid.size() &&
            errno != ESRCH) {
            error = errno_text("cannot move the box's process " + pid + " into " + next.dirs[0]);
            close_files(next);
            remove_dirs(next.dirs);
            return false;
        }
    }
    close_files(g);
    remove_dirs(g.dirs);
    g = next;
    return true;
}

long long cpu_ms(const Group &g)
{
    return get(g.cpu, "usage_usec") / 1000;
}

} // namespace judge::cgroup::v2
