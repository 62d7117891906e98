// The cgroups of judge's boxes (see cgroup.h): where judge makes them, and each run's
// accounting on cgroup v1 and v2. A run costs a few reads and writes of files kept open and,
// on v2, a mkdir, the box's two processes moved and an rmdir.
#include "cgroup.h"
#include "judge_limits.h"
#include "text.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace judge::cgroup {

namespace {

const std::string hierarchy = "/sys/fs/cgroup";

std::string read_small(const std::string &path)
{
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "re")) {
        char buf[4096];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        text.assign(buf, n);
        std::fclose(f);
    }
    return text;
}

bool write_text(const std::string &path, const std::string &text)
{
    int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
    close(fd);
    return ok;
}

std::string unique_name()
{
    static std::atomic<int> counter{0};
    return "judge." + std::to_string(getpid()) + "." + std::to_string(counter++);
}

bool has_word(const std::string &text, const char *word)
{
    size_t n = std::strlen(word);
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if ((at == 0 || text[at - 1] == ' ') &&
            (at + n == text.size() || text[at + n] == ' ' || text[at + n] == '\n'))
            return true;
    return false;
}

// A trial cgroup under parent, made and removed: whether it gets the controllers.
bool may_make(const std::string &parent, bool v2)
{
    std::string dir = parent + "/" + unique_name();
    if (mkdir(dir.c_str(), 0755) != 0)
        return false;
    std::string controllers = v2 ? read_small(dir + "/cgroup.controllers") : "memory pids";
    rmdir(dir.c_str());
    return has_word(controllers, "memory") && has_word(controllers, "pids");
}

// Removes the empty cgroups that a judge killed before it could remove them left in
// parent: judge.PID.N of a PID that is no more.
void remove_stale(const std::string &parent)
{
    DIR *d = opendir(parent.c_str());
    if (!d)
        return;
    while (dirent *e = readdir(d)) {
        char *end = nullptr;
        if (std::strncmp(e->d_name, "judge.", 6) != 0 || e->d_type != DT_DIR)
            continue;
        long pid = std::strtol(e->d_name + 6, &end, 10);
        if (pid > 0 && pid != getpid() && *end == '.' && kill((pid_t)pid, 0) != 0 && errno == ESRCH)
            rmdir((parent + "/" + e->d_name).c_str());
    }
    closedir(d);
}

// What place() set up, for release().
struct Setup {
    Place place;
    std::string own, leaf;            // v2, delegated: judge's cgroup and the leaf it moved to
    std::vector<std::string> enabled; // the controllers judge enabled in own
    std::string top;                  // v2, root: the cgroup judge made at the top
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

// v2, delegated: judge moves itself into a leaf of its own cgroup and enables the
// controllers there for its boxes.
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
    s.place.parents = {s.own};
    return true;
}

// v2, root without a delegated cgroup: judging-kit/ at the top of the hierarchy, shared by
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
    s.place.parents = {s.top};
    return true;
}

Place find_v2(Setup &s, const std::string &self)
{
    Place &p = s.place;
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
        return p;
    }
    s.own.clear();
    if (geteuid() == 0 && make_top(s)) {
        p.version = 2;
        return p;
    }
    p.why_none = geteuid() == 0
                     ? "the top of the cgroup v2 hierarchy lacks the memory and pids controllers"
                     : "no delegated cgroup: run judge as systemd-run --user --scope -p Delegate=yes judge ...";
    return p;
}

Place find_v1(const std::string &self)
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

int open_file(const std::string &path, int flags, std::string &error)
{
    int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0 && error.empty())
        error = errno_text("cannot open the cgroup file " + path);
    return fd;
}

bool put(int fd, long long value, const char *what, std::string &error)
{
    std::string text = value < 0 ? "max" : std::to_string(value);
    if (pwrite(fd, text.data(), text.size(), 0) == (ssize_t)text.size())
        return true;
    error = errno_text(std::string("cannot set the cgroup's ") + what);
    return false;
}

// The number after key in a cgroup file (key "" : the file's first number); -1 if none.
long long get(int fd, const char *key)
{
    char buf[4096];
    ssize_t n = fd < 0 ? -1 : pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return -1;
    buf[n] = 0;
    const char *at = buf;
    if (*key) {
        size_t k = std::strlen(key);
        for (at = buf; at && !(std::strncmp(at, key, k) == 0 && at[k] == ' ');) {
            at = std::strchr(at, '\n');
            at = at ? at + 1 : nullptr;
        }
        if (!at)
            return -1;
        at += k;
    }
    return std::strtoll(at, nullptr, 10);
}

void close_files(Group &g)
{
    for (int *fd : {&g.limit, &g.memsw, &g.pids, &g.peak, &g.usage, &g.cpu, &g.events,
                    &g.force_empty, &g.stat}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    for (int fd : g.procs)
        close(fd);
    g.procs.clear();
}

// Its processes, killed or moved, leave it within moments.
void remove_dirs(const std::vector<std::string> &dirs)
{
    for (const std::string &dir : dirs)
        for (int tries = 0; rmdir(dir.c_str()) != 0 && errno == EBUSY && tries < 2000; tries++)
            usleep(1000);
}

// Makes the cgroup (v1: one per hierarchy) named name and opens its files.
bool make_dirs(Group &g, const std::string &name, std::string &error)
{
    const Place &p = place();
    g.version = p.version;
    for (const std::string &parent : p.parents) {
        std::string dir = parent + "/" + name;
        if (mkdir(dir.c_str(), 0755) != 0 && errno == ENOENT && !setup().top.empty()) {
            // Another judge, ending, removed the shared judging-kit/ just now: made again.
            Setup again;
            if (make_top(again))
                mkdir(dir.c_str(), 0755);
        }
        struct stat st;
        if (stat(dir.c_str(), &st) != 0) {
            error = errno_text("cannot make the cgroup " + dir);
            return false;
        }
        g.dirs.push_back(dir);
        g.procs.push_back(open_file(dir + "/cgroup.procs", O_WRONLY, error));
    }
    const std::string &mem = g.dirs[0];
    if (g.version == 1) {
        g.limit = open_file(mem + "/memory.limit_in_bytes", O_RDWR, error);
        if (access((mem + "/memory.memsw.limit_in_bytes").c_str(), F_OK) == 0)
            g.memsw = open_file(mem + "/memory.memsw.limit_in_bytes", O_RDWR, error);
        g.peak = open_file(mem + "/memory.max_usage_in_bytes", O_RDWR, error);
        g.force_empty = open_file(mem + "/memory.force_empty", O_WRONLY, error);
        g.stat = open_file(mem + "/memory.stat", O_RDONLY, error);
        g.usage = open_file(mem + "/memory.usage_in_bytes", O_RDONLY, error);
        g.events = open_file(mem + "/memory.oom_control", O_RDONLY, error);
        g.pids = open_file(g.dirs[1] + "/pids.max", O_RDWR, error);
        g.cpu = open_file(g.dirs[2] + "/cpuacct.usage", O_RDONLY, error);
        if (error.empty())
            g.limit_set = get(g.limit, ""); // memory+swap follows it
        return error.empty();
    }
    g.limit = open_file(mem + "/memory.max", O_RDWR, error);
    if (access((mem + "/memory.peak").c_str(), F_OK) == 0)
        g.peak = open_file(mem + "/memory.peak", O_RDONLY, error);
    g.usage = open_file(mem + "/memory.current", O_RDONLY, error);
    g.events = open_file(mem + "/memory.events", O_RDONLY, error);
    g.pids = open_file(mem + "/pids.max", O_RDWR, error);
    g.cpu = open_file(mem + "/cpu.stat", O_RDONLY, error);
    if (access((mem + "/memory.swap.max").c_str(), F_OK) == 0) {
        int swap = open_file(mem + "/memory.swap.max", O_WRONLY, error);
        bool ok = swap >= 0 && put(swap, 0, "memory.swap.max", error);
        if (swap >= 0)
            close(swap);
        if (!ok)
            return false;
    }
    g.limit_set = g.pids_set = -1;
    return error.empty();
}

// Sets the memory limit (v1: memory and swap together, the larger one first) and the
// process limit, each only when it changes.
bool set_limits(Group &g, long long memory, long long processes, std::string &error)
{
    if (memory != g.limit_set) {
        bool ok;
        if (g.memsw < 0)
            ok = put(g.limit, memory, "memory limit", error);
        else if (memory > g.limit_set)
            ok = put(g.memsw, memory, "memory+swap limit", error) &&
                 put(g.limit, memory, "memory limit", error);
        else
            ok = put(g.limit, memory, "memory limit", error) &&
                 put(g.memsw, memory, "memory+swap limit", error);
        if (!ok)
            return false;
        g.limit_set = memory;
    }
    if (processes >= 0 && processes != g.pids_set) {
        if (!put(g.pids, processes, "pids.max", error))
            return false;
        g.pids_set = processes;
    }
    return true;
}

long long cpu_ms(const Group &g)
{
    return g.version == 1 ? get(g.cpu, "") / 1000000 : get(g.cpu, "usage_usec") / 1000;
}

long long round_up_mib(long long bytes)
{
    return (bytes + (1 << 20) - 1) / (1 << 20) * (1 << 20);
}

// v2: a fresh cgroup for the next run, the box's processes moved into it from the current
// one, which is removed.
bool renew(Group &g, long long memory, long long processes, std::string &error)
{
    Group next;
    if (!make_dirs(next, unique_name(), error) || !set_limits(next, memory, processes, error)) {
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
    remove(g);
    g = next;
    return true;
}

} // namespace

const Place &place()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Setup &s = setup();
        std::string self = read_small("/proc/self/cgroup");
        if (access((hierarchy + "/cgroup.controllers").c_str(), F_OK) == 0)
            find_v2(s, self);
        else
            s.place = find_v1(self);
        for (const std::string &parent : s.place.parents)
            remove_stale(parent);
        if (s.place.version == 2)
            std::atexit(release);
    });
    return setup().place;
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

bool make(Group &g, std::string &error)
{
    if (!make_dirs(g, unique_name(), error))
        return false;
    // Until the first run sets its own: room for judge-box and a start.
    return set_limits(g, g.limit_set, idle_box_processes, error);
}

void remove(Group &g)
{
    close_files(g);
    remove_dirs(g.dirs);
    g = Group();
}

bool prepare(Group &g, long long memory_bytes, long long staged_bytes, long long processes,
             std::string &error)
{
    // Room for the copies it is about to make, and for what judge-box allocates meanwhile.
    long long room = round_up_mib(staged_bytes) + staging_slack_bytes;
    if (g.version == 2)
        return renew(g, memory_bytes + room, processes, error);
    // Only what an earlier run left on the file lists (the page cache of what it read) could
    // be reclaimed for this one; memory.force_empty, which retries while anything at all is
    // charged (judge-box's own memory, the program's files), runs only when there is some.
    long long active = get(g.stat, "active_file"), inactive = get(g.stat, "inactive_file");
    if ((active != 0 || inactive != 0) && !put(g.force_empty, 0, "memory.force_empty", error))
        return false;
    if (!put(g.peak, 0, "memory peak", error))
        return false;
    return set_limits(g, memory_bytes + round_up_mib(std::max(get(g.usage, ""), 0LL)) + room,
                      processes, error);
}

bool start(Group &g, long long memory_bytes, std::string &error)
{
    g.held = std::max(get(g.usage, ""), 0LL);
    g.sampled = g.held;
    g.cpu_before = cpu_ms(g);
    g.oom_before = get(g.events, "oom_kill");
    return set_limits(g, memory_bytes + g.held, -1, error);
}

bool samples(const Group &g)
{
    return g.version == 2 && g.peak < 0;
}

void sample(Group &g)
{
    g.sampled = std::max(g.sampled, get(g.usage, ""));
}

Usage finish(Group &g, long long memory_bytes)
{
    Usage u;
    u.cpu_ms = std::max(cpu_ms(g) - g.cpu_before, 0LL);
    if (samples(g))
        sample(g);
    long long peak = g.peak >= 0 ? get(g.peak, "") : g.sampled;
    u.peak_bytes = std::max(peak - g.held, 0LL);
    u.memory_exceeded = get(g.events, "oom_kill") > g.oom_before || u.peak_bytes > memory_bytes;
    return u;
}

} // namespace judge::cgroup
