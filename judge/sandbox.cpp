// The sandbox of judge, judge's side (see sandbox.h): starts a Box (bubblewrap with judge-box
// as its init, in a cgroup of its own where judge may make one), sends it its runs and
// drains their outputs. A Box costs one bubblewrap start; a run costs judge-box's fork of
// the program, a few messages, and a few reads and writes of the cgroup's files, kept open.
#include "sandbox.h"

#include "box_wire.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace judge {

namespace {

// The user and group that launch's child takes when judge runs as root with a sandbox.
constexpr uid_t nobody = 65534;

double now()
{
    // The monotonic clock does not jump when the system's time is set, so the deadline and the
    // wall time in Box::run stay right.
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

std::string errno_text(const std::string &what)
{
    return what + ": " + std::strerror(errno);
}

// --- The boxes alive, for stop_all_boxes -------------------------------------------------

constexpr int max_boxes = 256;
// Zero marks a free slot. The entries are atomic because boxes may start and end in several
// threads while stop_all_boxes walks the table.
std::atomic<pid_t> live_boxes[max_boxes];

int register_box(pid_t pid)
{
    for (int i = 0; i < max_boxes; i++) {
        pid_t free = 0;
        // The exchange succeeds only if the slot still holds 0, so two boxes starting at once
        // cannot both take it. With all slots taken the result is -1, which launch treats as a
        // failed start: stop_all_boxes could not find such a box.
        if (live_boxes[i].compare_exchange_strong(free, pid))
            return i;
    }
    return -1;
}

// --- Cgroups ---------------------------------------------------------------------------------

// Where this process may make cgroups: v1, a directory per controller (memory, pids,
// cpuacct) below this process's own; v2, one directory (this process's cgroup, or its
// parent) whose children get the memory and pids controllers.
struct Place {
    int version = 0;
    std::vector<std::string> parents;
};

std::string read_small(const std::string &path)
{
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "re")) {
        // Keeps at most 4096 bytes. A file that cannot be opened gives an empty string, which
        // find_place and may_make then read as no cgroup or no controllers.
        char buf[4096];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        text.assign(buf, n);
        std::fclose(f);
    }
    return text;
}

std::string unique_name()
{
    // The process id keeps several judges apart and the counter keeps the boxes of one judge
    // apart, as in judge.1234.0 and judge.1234.1.
    static std::atomic<int> counter{0};
    return "judge." + std::to_string(getpid()) + "." + std::to_string(counter++);
}

bool has_word(const std::string &text, const char *word)
{
    // Matches whole words in a list separated by spaces: "pids" is found in "memory pids\n", where
    // the newline ends it, but not inside a longer word.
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
    // In v2 a new cgroup lists the controllers its parent hands down, so the trial directory has
    // to be looked into. In v1 the parent already lies in one controller's hierarchy, and being
    // able to make the directory is enough.
    std::string controllers = v2 ? read_small(dir + "/cgroup.controllers") : "memory pids";
    rmdir(dir.c_str());
    return has_word(controllers, "memory") && has_word(controllers, "pids");
}

Place find_place()
{
    Place place;
    std::string self = read_small("/proc/self/cgroup");
    if (access("/sys/fs/cgroup/cgroup.controllers", F_OK) == 0) {
        size_t at = self.find("0::");
        if (at == std::string::npos)
            return place;
        // Skips "0::" and takes the rest of the line: "0::/a/b" becomes /sys/fs/cgroup/a/b. For
        // the root, "0::/", the loop below strips the slash left at the end.
        std::string own = "/sys/fs/cgroup" + self.substr(at + 3, self.find('\n', at) - at - 3);
        while (own.size() > 1 && own.back() == '/')
            own.pop_back();
        // The parent is the second choice because v2 does not let a cgroup that holds processes
        // hand the memory controller to its children. Fourteen is the length of "/sys/fs/cgroup":
        // when own is that root, its parent /sys/fs is shorter and is passed over.
        for (const std::string &parent : {own, own.substr(0, own.rfind('/'))})
            if (parent.size() >= 14 && may_make(parent, true)) {
                place.version = 2;
                place.parents = {parent};
                return place;
            }
        return place;
    }
    // v1: a line "N:controller[,controller...]:path" per hierarchy.
    for (const char *controller : {"memory", "pids", "cpuacct"}) {
        std::string path;
        size_t start = 0;
        for (size_t end; (end = self.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = self.substr(start, end - start);
            size_t a = line.find(':'), b = line.find(':', a + 1);
            if (a == std::string::npos || b == std::string::npos)
                continue;
            // Commas at both ends make the search match whole names: "cpu,cpuacct" becomes
            // ",cpu,cpuacct,", in which ",cpuacct," is found wherever it stands in the list.
            std::string list = "," + line.substr(a + 1, b - a - 1) + ",";
            if (list.find("," + std::string(controller) + ",") != std::string::npos)
                path = line.substr(b + 1);
        }
        std::string parent = "/sys/fs/cgroup/" + std::string(controller) + path;
        while (parent.back() == '/')
            parent.pop_back();
        // One controller missing gives up cgroups altogether, since make_cgroup expects three
        // directories in the order of this loop: memory, pids, cpuacct.
        if (path.empty() || !may_make(parent, false))
            return {};
        place.parents.push_back(parent);
    }
    place.version = 1;
    return place;
}

const Place &place()
{
    // The search makes trial cgroups, so it is done once per process; the language lets one thread
    // do it while others wait.
    static const Place found = find_place();
    return found;
}

// A Box's cgroup: its directories and the files a run reads and writes, kept open.
struct Cgroup {
    int version = 0;
    std::vector<std::string> dirs;
    std::vector<int> procs;        // cgroup.procs, where the box's first process enters
    // -1 stands for a file not open. memsw stays -1 in v2, and in v1 where the kernel has no
    // memory+swap limit; set_limits tests for that.
    int limit = -1, memsw = -1, pids = -1, peak = -1, usage = -1, cpu = -1, events = -1;
    // The limits last known to be in force, which let set_limits leave out a write that would
    // change nothing.
    long long limit_set = -1, pids_set = -1;
};

int open_file(const std::string &path, int flags, std::string &error)
{
    int fd = open(path.c_str(), flags | O_CLOEXEC);
    // Keeps the first error alone, so make_cgroup can open all its files in a row and test error
    // once at the end.
    if (fd < 0 && error.empty())
        error = errno_text("cannot open the cgroup file " + path);
    return fd;
}

bool put(int fd, long long value, const char *what, std::string &error)
{
    // A negative value means no limit, which cgroup files spell "max". Writing at offset 0 lets
    // the same open descriptor be used for run after run.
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
    // Reading at offset 0 through the open descriptor gives the file's current contents each time,
    // with no need to reopen it.
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return -1;
    buf[n] = 0;
    const char *at = buf;
    if (*key) {
        size_t k = std::strlen(key);
        // Goes from line start to line start and wants a space after the key: "oom_kill" passes
        // over the line "oom_kill_disable 0" and stops at "oom_kill 2", giving 2. strtoll skips
        // the space itself.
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

void remove_cgroup(Cgroup &cg)
{
    // Call this after end_box: a cgroup that still holds processes cannot be removed. Each
    // directory is retried for about two seconds (2000 waits of 1 ms) while it is busy, and any
    // other error ends the tries. The reset at the end makes a second call do nothing.
    for (int *fd : {&cg.limit, &cg.memsw, &cg.pids, &cg.peak, &cg.usage, &cg.cpu, &cg.events})
        if (*fd >= 0)
            close(*fd);
    for (int fd : cg.procs)
        close(fd);
    // Its processes, killed, leave it within moments.
    for (const std::string &dir : cg.dirs)
        for (int tries = 0; rmdir(dir.c_str()) != 0 && errno == EBUSY && tries < 2000; tries++)
            usleep(1000);
    cg = Cgroup();
}

bool make_cgroup(Cgroup &cg, std::string &error)
{
    // Needs a place whose version is not 0, as dirs[0] is used below. On failure the directories
    // and descriptors made so far stay in cg, and Box::start passes it to remove_cgroup.
    const Place &p = place();
    cg.version = p.version;
    std::string name = unique_name();
    for (const std::string &parent : p.parents) {
        std::string dir = parent + "/" + name;
        if (mkdir(dir.c_str(), 0755) != 0) {
            error = errno_text("cannot make the cgroup " + dir);
            return false;
        }
        // Recorded before its files are opened, so that a failure there still leaves the directory
        // to be found and removed.
        cg.dirs.push_back(dir);
        cg.procs.push_back(open_file(dir + "/cgroup.procs", O_WRONLY, error));
    }
    const std::string &mem = cg.dirs[0];
    if (cg.version == 1) {
        cg.limit = open_file(mem + "/memory.limit_in_bytes", O_RDWR, error);
        if (access((mem + "/memory.memsw.limit_in_bytes").c_str(), F_OK) == 0)
            cg.memsw = open_file(mem + "/memory.memsw.limit_in_bytes", O_RDWR, error);
        cg.peak = open_file(mem + "/memory.max_usage_in_bytes", O_RDWR, error);
        cg.usage = open_file(mem + "/memory.usage_in_bytes", O_RDONLY, error);
        cg.events = open_file(mem + "/memory.oom_control", O_RDONLY, error);
        cg.pids = open_file(cg.dirs[1] + "/pids.max", O_RDWR, error);
        cg.cpu = open_file(cg.dirs[2] + "/cpuacct.usage", O_RDONLY, error);
    } else {
        cg.limit = open_file(mem + "/memory.max", O_RDWR, error);
        cg.peak = open_file(mem + "/memory.peak", O_RDWR, error);
        cg.usage = open_file(mem + "/memory.current", O_RDONLY, error);
        cg.events = open_file(mem + "/memory.events", O_RDONLY, error);
        cg.pids = open_file(mem + "/pids.max", O_RDWR, error);
        cg.cpu = open_file(mem + "/cpu.stat", O_RDONLY, error);
        // With swap at 0, a program past memory.max is killed instead of being moved out to swap.
        // No run changes this, so the file is written once and closed.
        if (access((mem + "/memory.swap.max").c_str(), F_OK) == 0) {
            int swap = open_file(mem + "/memory.swap.max", O_WRONLY, error);
            bool ok = swap >= 0 && put(swap, 0, "memory.swap.max", error);
            if (swap >= 0)
                close(swap);
            if (!ok)
                return false;
        }
    }
    if (!error.empty())
        return false;
    // set_limits needs the value in force to know whether the next one is a rise or a fall.
    // pids_set is left at -1 although 8 is written below, so the first run writes its own process
    // limit.
    cg.limit_set = cg.version == 1 ? get(cg.limit, "") : -1; // v1: memory+swap follows it
    // Until the first run sets its own: room for judge-box and a start.
    return put(cg.pids, 8, "pids.max", error);
}

// Sets the memory limit (v1: memory and swap together, the larger one first) and the
// process limit, each only when it changes.
bool set_limits(Cgroup &cg, long long memory, long long processes, std::string &error)
{
    // v1 refuses a memory limit above the memory+swap limit, at each moment between the two writes
    // too. Going from 64 to 128 MiB, memory+swap has to rise first; going back to 64, memory has
    // to fall first.
    if (memory != cg.limit_set) {
        bool ok;
        if (cg.memsw < 0)
            ok = put(cg.limit, memory, "memory limit", error);
        else if (memory > cg.limit_set)
            ok = put(cg.memsw, memory, "memory+swap limit", error) &&
                 put(cg.limit, memory, "memory limit", error);
        else
            ok = put(cg.limit, memory, "memory limit", error) &&
                 put(cg.memsw, memory, "memory+swap limit", error);
        if (!ok)
            return false;
        // Stored after both writes succeed, so a failed change is tried again by the next run.
        cg.limit_set = memory;
    }
    if (processes != cg.pids_set) {
        if (!put(cg.pids, processes, "pids.max", error))
            return false;
        cg.pids_set = processes;
    }
    return true;
}

long long cpu_ms(const Cgroup &cg)
{
    // v1 counts nanoseconds and v2 microseconds: 1500000000 and 1500000 both give 1500 ms. A
    // failed read, -1, divides to 0.
    return cg.version == 1 ? get(cg.cpu, "") / 1000000 : get(cg.cpu, "usage_usec") / 1000;
}

// --- Starting a box ----------------------------------------------------------------------------

std::string find_in_path(const char *name)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0;;) {
        // For the last directory end is npos, and substr then takes all that is left; the test for
        // npos below ends the loop after it has been tried.
        size_t end = dirs.find(':', start);
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return "";
        start = end + 1;
    }
}

std::string beside_this_program(const char *name)
{
    char self[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the length it returns. If
    // it fails, the bare name is returned, which is then looked for in the current directory.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return name;
    std::string dir(self, (size_t)n);
    return dir.substr(0, dir.rfind('/') + 1) + name;
}

bool is_under(const std::string &path, const std::string &dir)
{
    // The slash test keeps a mere common beginning from counting: /judge/program/run is under
    // /judge/program, /judge/program2 is not.
    return path == dir || (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
                           path[dir.size()] == '/');
}

// The program's files, opened by judge (which may read them wherever they lie) and copied
// into the sandbox by bubblewrap from their descriptors: its user, nobody as root, need not
// reach them. Names relative to the program's directory.
struct Staged {
    std::vector<std::string> dirs;
    std::vector<std::pair<std::string, int>> files;
    // Goes by the same index as files. The two differ in length only after a failed open, and
    // stage then returns false, so launch does not build arguments from them.
    std::vector<bool> executable;
};

// The file at index i is descriptor 6 + i, both in bubblewrap's arguments and in the child that
// launch forks; the two must agree.
constexpr int first_staged_fd = 6;  // the box is 5

bool stage(const std::string &root, const std::string &relative, Staged &staged)
{
    // Works down the tree by calling itself, with relative empty at the top. On false, staged
    // still holds the descriptors opened before the failure, and the caller closes them.
    DIR *d = opendir((root + relative).c_str());
    if (!d)
        return false;
    bool ok = true;
    while (dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        std::string name = relative + "/" + e->d_name;
        struct stat st;
        // Looks at the link and not its target: symbolic links, sockets and devices match neither
        // case below and are left out of the sandbox.
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            // Recorded before its contents, so that bubblewrap, which works through its arguments
            // in order, makes a directory before what lies in it.
            staged.dirs.push_back(name);
            ok = ok && stage(root, name, staged);
        } else if (S_ISREG(st.st_mode)) {
            int fd = openat(dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            ok = ok && fd >= 0 && staged.files.size() < most_program_files;
            if (fd >= 0)
                staged.files.emplace_back(name, fd);
            staged.executable.push_back((st.st_mode & 0111) != 0);
        }
    }
    closedir(d);
    return ok;
}

// bubblewrap's arguments: the system's directories and the binds read-only, the masks, a
// /dev of harmless devices, /proc without its host-wide files, judge-box (descriptor 5) and
// the program's files (descriptors from 6) copied in, /box for the runs, a read-only root.
std::vector<std::string> bwrap_arguments(const BoxConfig &config, const std::string &bwrap,
                                         bool cgroups, const Staged &staged)
{
    // The order of the arguments matters throughout, since bubblewrap carries them out one after
    // another. --as-pid-1 makes judge-box the first process of the sandbox's process namespace, so
    // the kernel kills the rest when it dies.
    std::vector<std::string> a = {bwrap, "--unshare-all", "--unshare-user", "--die-with-parent",
                                  "--new-session", "--as-pid-1", "--cap-add", "CAP_SYS_ADMIN",
                                  "--cap-add", "CAP_SETPCAP", "--clearenv",
                                  "--setenv", "PATH", "/usr/local/bin:/usr/bin:/bin",
                                  "--setenv", "HOME", "/box"};
    // These come after PATH and HOME, so an entry with one of those names replaces the value
    // above. An entry without '=' is set to an empty value.
    for (const std::string &e : config.env) {
        size_t eq = e.find('=');
        a.insert(a.end(), {"--setenv", e.substr(0, eq), eq == std::string::npos ? "" : e.substr(eq + 1)});
    }
    std::vector<std::string> read_only;  // tmpfs masks, remounted read-only at the end
    // A path absent on this machine is skipped, a directory is hidden by an empty tmpfs, and a
    // file by /dev/null. The tmpfs is left writable for now because a later bind may need its
    // mount point made inside it, as /usr/local/x does under a masked /usr/local.
    auto mask = [&](const std::string &path) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0)
            return;
        if (S_ISDIR(st.st_mode)) {
            a.insert(a.end(), {"--tmpfs", path});
            read_only.push_back(path);
        } else {
            a.insert(a.end(), {"--ro-bind", "/dev/null", path});
        }
    };
    for (const char *dir : {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        struct stat st;
        char target[PATH_MAX];
        ssize_t n;
        if (lstat(dir, &st) != 0)
            continue;
        // Where /bin is a link to usr/bin, the same link is made in the sandbox, and a real
        // directory is bound. Directories this machine lacks, such as /libx32 on many, are
        // skipped.
        if (S_ISLNK(st.st_mode) && (n = readlink(dir, target, sizeof target - 1)) > 0)
            a.insert(a.end(), {"--symlink", std::string(target, (size_t)n), dir});
        else if (S_ISDIR(st.st_mode))
            a.insert(a.end(), {"--ro-bind", dir, dir});
    }
    // Binding /usr/local itself lifts its mask. Binding something below it does not: the mask
    // comes first and the bind is then laid over it.
    bool local_bound = false;
    for (const std::string &b : config.binds)
        local_bound = local_bound || b == "/usr/local" || b == "/usr/local/";
    if (!local_bound)
        mask("/usr/local");
    for (const char *file : {"/etc/ld.so.cache", "/etc/ld.so.conf", "/etc/ld.so.conf.d",
                             "/etc/alternatives"})
        if (access(file, F_OK) == 0)
            a.insert(a.end(), {"--ro-bind", file, file});
    for (const std::string &b : config.binds)
        a.insert(a.end(), {"--ro-bind", b, b});
    // After the binds, so that a mask can hide a part of a directory that was just bound.
    for (const std::string &m : config.masks)
        mask(m);
    // --size holds for the tmpfs that follows it: /dev can take 64 KiB at most, even before it is
    // made read-only below.
    a.insert(a.end(), {"--size", "65536", "--tmpfs", "/dev"});
    for (const char *dev : {"/dev/null", "/dev/zero", "/dev/full", "/dev/random", "/dev/urandom"})
        a.insert(a.end(), {"--dev-bind", dev, dev});
    a.insert(a.end(), {"--symlink", "/proc/self/fd", "/dev/fd",
                       "--symlink", "/proc/self/fd/0", "/dev/stdin",
                       "--symlink", "/proc/self/fd/1", "/dev/stdout",
                       "--symlink", "/proc/self/fd/2", "/dev/stderr", "--remount-ro", "/dev",
                       "--proc", "/proc"});
    // What /proc tells about the machine's other users: keys, locks, timers, SysV IPC.
    for (const char *file : {"/proc/key-users", "/proc/keys", "/proc/locks", "/proc/timer_list",
                             "/proc/sched_debug", "/proc/sysvipc"})
        mask(file);
    // --perms and the descriptor number hold for this one file, and the copy is made from an open
    // descriptor, so judge-box's path on the machine need not be readable for nobody.
    a.insert(a.end(), {"--dir", "/judge", "--perms", "0555", "--file", "5", "/judge/box"});
    if (!config.program_dir.empty()) {
        a.insert(a.end(), {"--dir", "/judge/program"});
        for (const std::string &dir : staged.dirs)
            a.insert(a.end(), {"--dir", "/judge/program" + dir});
        for (size_t i = 0; i < staged.files.size(); i++)
            a.insert(a.end(), {"--perms", staged.executable[i] ? "0555" : "0444", "--file",
                               std::to_string(first_staged_fd + (int)i),
                               "/judge/program" + staged.files[i].first});
    }
    a.insert(a.end(), {"--dir", "/box"});
    // --remount-ro changes the one mount it names and not those below it, so each mask needs its
    // own.
    for (const std::string &path : read_only)
        a.insert(a.end(), {"--remount-ro", path});
    // The root comes last among the mounts because the steps above make directories and files in
    // it. /judge/box is the program to start, and what follows is its own arguments.
    a.insert(a.end(), {"--remount-ro", "/", "/judge/box"});
    if (config.purpose == Purpose::build)
        a.push_back("-b");
    if (cgroups)
        a.push_back("-c");
    if (!config.program_dir.empty())
        a.insert(a.end(), {"-p", "/judge/program"});
    a.push_back("--");
    a.insert(a.end(), config.command.begin(), config.command.end());
    return a;
}

// Without a sandbox: judge-box in run_dir, and each argument's leading /judge/program
// standing for program_dir.
std::vector<std::string> plain_arguments(const BoxConfig &config, const std::string &box,
                                         const std::string &run_dir)
{
    std::vector<std::string> a = {box, "-n", run_dir};
    if (config.purpose == Purpose::build)
        a.push_back("-b");
    if (!config.program_dir.empty())
        a.insert(a.end(), {"-p", config.program_dir});
    a.push_back("--");
    for (std::string arg : config.command) {
        // Fourteen is the length of "/judge/program": /judge/program/run becomes program_dir +
        // "/run", and /judge/program alone becomes program_dir.
        if (is_under(arg, "/judge/program") && !config.program_dir.empty())
            arg = config.program_dir + arg.substr(14);
        a.push_back(arg);
    }
    return a;
}

std::vector<char *> pointers(std::vector<std::string> &strings)
{
    // The pointers lead into the strings given, which must stay alive and unchanged until execve.
    // The null at the end is what execve needs to find the end of the list.
    std::vector<char *> p;
    for (std::string &s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// A Box's processes, cgroup and socket.
struct Instance {
    BoxConfig config;
    std::string bwrap, box, run_dir;  // run_dir: without a sandbox
    Cgroup cgroup;
    pid_t pid = -1;                   // bubblewrap (or judge-box without a sandbox)
    int slot = -1;                    // in live_boxes
    int sock = -1;
    int messages = -1;                // bubblewrap's standard error, read when it fails
    bool dead = true;                 // judge-box is gone: the next run starts a new one
};

// Ends a box's processes: judge-box dies with bubblewrap, the runs with judge-box.
void end_box(Instance &s)
{
    // The slot is freed before waitpid gives the process id back to the system, so the table does
    // not keep a number that may come to belong to another process.
    if (s.slot >= 0)
        live_boxes[s.slot].store(0);
    s.slot = -1;
    if (s.sock >= 0)
        close(s.sock);
    if (s.messages >= 0)
        close(s.messages);
    // Each field goes back to its empty value, so a second call, as from the destructor after a
    // failed run, finds nothing to do. The cgroup and run_dir are kept for the next launch.
    s.sock = s.messages = -1;
    if (s.pid > 0) {
        kill(s.pid, SIGKILL);
        while (waitpid(s.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    s.pid = -1;
    s.dead = true;
}

// The last line bubblewrap or judge-box wrote before failing.
std::string last_message(int fd)
{
    std::string text;
    char buf[4096];
    // Reads until the pipe's last writer is gone, so the process must have ended first or this
    // would wait for it; launch kills and reaps it before calling.
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, (size_t)n);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    // With a single line rfind gives npos, and npos + 1 is 0, so the whole text is returned.
    return text.substr(text.rfind('\n') + 1);
}

int above_standard(int fd, int floor = 10)
{
    // The copy closes on exec. dup2 in the child makes descriptors without that flag, so of these
    // only the numbers set there reach the started program.
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, floor);
    close(fd);
    return moved;
}

// Starts bubblewrap (or judge-box alone) and waits for judge-box's hello.
bool launch(Instance &s, std::string &error)
{
    const BoxConfig &c = s.config;
    bool sandbox = c.sandbox;
    Staged staged;
    if (sandbox && !c.program_dir.empty() && !stage(c.program_dir, "", staged)) {
        error = errno_text("cannot read the program's files in " + c.program_dir);
        for (auto &f : staged.files)
            close(f.second);
        return false;
    }
    std::vector<std::string> args =
        sandbox ? bwrap_arguments(c, s.bwrap, s.cgroup.version != 0, staged)
                : plain_arguments(c, s.box, s.run_dir);
    // Stays empty with a sandbox, as bubblewrap's own arguments set the program's environment.
    // Without one, execve passes these to judge-box directly.
    std::vector<std::string> env;
    if (!sandbox) {
        env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + s.run_dir};
        env.insert(env.end(), c.env.begin(), c.env.end());
    }
    // Made before the fork: the child of a process with several threads must not allocate memory,
    // since another thread may have held the allocator's lock.
    std::vector<char *> argv = pointers(args), envp = pointers(env);
    int pair[2], messages[2];
    // A SEQPACKET socket keeps message boundaries, so one receive takes one message, and it
    // reports when the other end is gone.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0 ||
        pipe2(messages, O_CLOEXEC) != 0) {
        error = errno_text("cannot make the sandbox's socket");
        return false;
    }
    int box_fd = open(s.box.c_str(), O_RDONLY | O_CLOEXEC);
    int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (box_fd < 0 || null < 0) {
        error = errno_text(box_fd < 0 ? s.box : "/dev/null");
        for (int fd : {pair[0], pair[1], messages[0], messages[1], box_fd, null})
            if (fd >= 0)
                close(fd);
        for (auto &f : staged.files)
            close(f.second);
        return false;
    }
    // Above every descriptor the child sets, so that none is overwritten before it moves.
    int floor = first_staged_fd + (int)staged.files.size() + 1;
    // With three program files the child sets up to descriptor 8, and floor is 6 + 3 + 1 = 10.
    // Being above also means that dup2 is not asked to copy a descriptor onto itself, which would
    // leave it closing on exec.
    int child_sock = above_standard(pair[1], floor), err = above_standard(messages[1], floor);
    box_fd = above_standard(box_fd, floor);
    null = above_standard(null, floor);
    for (auto &f : staged.files)
        f.second = above_standard(f.second, floor);
    bool as_root = geteuid() == 0 && sandbox;
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (c.cpu >= 0)
        CPU_SET(c.cpu, &cpus);
    const std::vector<int> &procs = s.cgroup.procs;
    pid_t pid = fork();
    if (pid == 0) {
        // Only system calls from here to exec.
        bool ok = c.cpu < 0 || sched_setaffinity(0, sizeof cpus, &cpus) == 0;
        // "0" stands for the writing process. It enters before exec, so bubblewrap and all it
        // starts are counted and limited. It also comes before the dup2 calls, since these
        // descriptors were not moved up and may have numbers that dup2 takes over.
        for (int fd : procs)
            ok = ok && write(fd, "0", 1) == 1;
        // 0 reads /dev/null, 1 and 2 write to the pipe that last_message reads, 3 is judge-box's
        // end of the socket and 5 its program file.
        ok = ok && dup2(null, 0) == 0 && dup2(err, 1) == 1 && dup2(err, 2) == 2 &&
             dup2(child_sock, 3) == 3 && dup2(box_fd, 5) == 5;
        for (size_t i = 0; ok && i < staged.files.size(); i++)
            ok = dup2(staged.files[i].second, first_staged_fd + (int)i) >= 0;
        // Groups first and the user last: once the process is no longer root it may not change its
        // groups. All three ids are set, so none is left to return to root with.
        if (ok && as_root)
            ok = setgroups(0, nullptr) == 0 && setresgid(nobody, nobody, nobody) == 0 &&
                 setresuid(nobody, nobody, nobody) == 0;
        if (ok)
            execve(argv[0], argv.data(), envp.data());
        const char *text = "judge: the sandbox's start failed (cpu, cgroup or user)\n";
        ssize_t n = write(2, text, std::strlen(text));
        (void)n;
        // _exit skips the exit handlers and the buffered output copied from judge, which would
        // otherwise be run or written twice.
        _exit(127);
    }
    // judge must give up its copies of the child's ends: with its own copy open, the pipe would
    // have no end for last_message, and the socket would not report that judge-box is gone.
    for (int fd : {child_sock, err, box_fd, null})
        close(fd);
    for (auto &f : staged.files)
        close(f.second);
    s.sock = pair[0];
    s.messages = messages[0];
    if (pid < 0) {
        error = errno_text("fork");
        end_box(s);
        return false;
    }
    s.pid = pid;
    s.slot = register_box(pid);
    struct pollfd p = {s.sock, POLLIN, 0};
    wire::Message hello;
    // No free slot, no message in 30 seconds, a closed socket and a message other than hello are
    // all handled as a start that failed.
    if (s.slot < 0 || poll(&p, 1, 30000) != 1 || wire::receive(s.sock, hello) != 1 ||
        hello.kind != wire::hello) {
        wire::close_all(hello.fds);
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        // Already reaped above, so end_box must not kill or wait for this number again. end_box
        // still has the slot and the descriptors to release.
        s.pid = -1;
        std::string why = hello.kind == wire::fault ? hello.body : last_message(s.messages);
        error = "the sandbox does not start: " + (why.empty() ? std::string("bwrap failed") : why);
        if (sandbox && geteuid() != 0)
            error += " (bubblewrap needs user namespaces: sysctl kernel.unprivileged_userns_clone=1)";
        end_box(s);
        return false;
    }
    s.dead = false;
    return true;
}

bool valid_name(const std::string &name)
{
    // Accepts a/b.txt; refuses /a, ../a, a//b, a/ and the empty name. What passes holds no step
    // upwards, and so names something below the directory it is used in.
    if (name.empty() || name[0] == '/')
        return false;
    for (size_t start = 0;;) {
        size_t end = name.find('/', start);
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

long long size_of(int fd)
{
    struct stat st;
    // Pipes and devices have no size to count and give 0, as does a descriptor that fstat fails
    // on.
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? (long long)st.st_size : 0;
}

// One output of a run (its standard output or error): drained into judge's file, at most
// limit bytes kept.
struct Drain {
    int from = -1, to = -1;
    // got counts what was read and kept what fits under limit. from is -1 once the output has
    // ended, a value poll ignores; with to at -1 the bytes are counted and dropped.
    long long limit = 0, got = 0, kept = 0;
    bool failed = false;
};

// Reads what is there; false at the end of the output.
bool drain(Drain &d)
{
    char buf[1 << 16];
    ssize_t n = read(d.from, buf, sizeof buf);
    // An interrupted read or one with nothing ready is not the end. Other errors are handled like
    // the end of the output, so that the loop in Box::run can finish.
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return true;
    if (n <= 0) {
        close(d.from);
        d.from = -1;
        return false;
    }
    d.got += n;
    // With limit 101, kept 90 and 50 bytes read, 11 are written and got grows by 50. The rest is
    // read and dropped, since a full pipe would stop the program.
    long long keep = std::min<long long>(n, d.limit - d.kept);
    if (keep > 0 && d.to >= 0) {
        for (long long done = 0; done < keep;) {
            ssize_t w = write(d.to, buf + done, (size_t)(keep - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                d.failed = true;
                break;
            }
            done += w;
        }
    }
    if (keep > 0)
        d.kept += keep;
    return true;
}

// Copies one collected file into judge's directory, under its relative path, within the
// room left (each file taking at least a block of it).
void keep_file(int dir, const std::string &path, int from, long long &room)
{
    if (room <= 0 || !valid_name(path))
        return;
    // A copy of the caller's descriptor, so the walk below can close each directory as it leaves
    // it without closing dir.
    int at = fcntl(dir, F_DUPFD_CLOEXEC, 0);
    for (size_t start = 0, slash; at >= 0 && (slash = path.find('/', start)) != std::string::npos;
         start = slash + 1) {
        std::string part = path.substr(start, slash - start);
        mkdirat(at, part.c_str(), 0755);
        // Taking one directory at a time with O_NOFOLLOW keeps a symbolic link on the way from
        // leading elsewhere. mkdirat may fail because the directory is there already; this open
        // decides whether it can be used.
        int sub = openat(at, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(at);
        at = sub;
    }
    if (at < 0)
        return;
    struct stat st;
    // Keeps read and execute bits, drops set-user-id and write for others, and lets judge read and
    // write: 0555 becomes 0755, and 04777 becomes 0755.
    mode_t mode = fstat(from, &st) == 0 ? (st.st_mode & 0755) | 0600 : 0644;
    // With O_EXCL a name already present is left as it is and the new file is passed over, so the
    // first of two files with one name stays.
    int to = openat(at, path.substr(path.rfind('/') + 1).c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    close(at);
    if (to < 0)
        return;
    // A file of 10 bytes takes 4096 from room, so a flood of tiny or empty files uses it up too. A
    // failed copy costs the same.
    room -= std::max(wire::copy_bytes(from, to, room), 4096LL);
    close(to);
}

} // namespace

struct Box::State : Instance {};

std::unique_ptr<Box> Box::start(const BoxConfig &config, std::string &error)
{
    std::unique_ptr<Box> box(new Box());
    // Set before the first return, because each failure below destroys box, and the destructor
    // uses state to end and remove whatever was made by then.
    box->state = std::make_unique<State>();
    State &s = *box->state;
    s.config = config;
    s.box = config.box_program.empty() ? beside_this_program("judge-box") : config.box_program;
    if (config.command.empty()) {
        error = "the sandbox has no program to run";
        return nullptr;
    }
    if (access(s.box.c_str(), X_OK) != 0) {
        error = s.box + " is missing: build the kit (cmake --build build)";
        return nullptr;
    }
    if (config.sandbox) {
        s.bwrap = find_in_path("bwrap");
        if (s.bwrap.empty()) {
            error = "bwrap not found: install bubblewrap (sudo apt-get install bubblewrap), "
                    "or run judge with --no-sandbox";
            return nullptr;
        }
        // Having no cgroups is not an error: the box still starts, and its runs get an address
        // space limit and judge-box's own measurements instead.
        if (place().version != 0 && !make_cgroup(s.cgroup, error)) {
            remove_cgroup(s.cgroup);
            return nullptr;
        }
    } else {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/judge-run.XXXXXX";
        // mkdtemp replaces the X's in the string itself, so pattern holds the directory's real
        // name afterwards.
        if (!mkdtemp(pattern.data())) {
            error = errno_text("cannot make a run directory in " + pattern);
            return nullptr;
        }
        s.run_dir = pattern;
    }
    if (!launch(s, error))
        return nullptr;
    return box;
}

Box::~Box()
{
    // Processes first: they keep the cgroup busy and could still write into run_dir while it is
    // being removed.
    end_box(*state);
    remove_cgroup(state->cgroup);
    // FTW_DEPTH gives a directory after its contents, when it can be removed; FTW_PHYS removes a
    // symbolic link itself and does not follow it.
    if (!state->run_dir.empty())
        nftw(state->run_dir.c_str(),
             [](const char *path, const struct stat *, int, struct FTW *) { return remove(path); },
             16, FTW_DEPTH | FTW_PHYS);
}

RunReport Box::run(const RunRequest &request)
{
    State &s = *state;
    RunReport report;
    const Limits &lim = request.limits;
    // A box ended by an earlier failure is started again here, in the cgroup or run directory that
    // Box::start made.
    if (s.dead && !launch(s, report.error))
        return report;
    bool interactive = request.stdin_pipe >= 0 || request.stdout_pipe >= 0;
    bool names_ok = (request.input_name.empty() || valid_name(request.input_name)) &&
                    (request.answer_name.empty() || valid_name(request.answer_name));
    for (const auto &file : request.files)
        names_ok = names_ok && valid_name(file.first) && file.second >= 0;
    // An interactive run needs both pipes. These checks come before anything is sent, so a bad
    // request does not cost the box.
    if (!names_ok || (interactive && (request.stdin_pipe < 0 || request.stdout_pipe < 0))) {
        report.error = "a run with a bad file name or descriptor";
        return report;
    }

    // Zeroed first because its bytes are sent as they lie in memory; that also ties judge and
    // judge-box to the same layout of wire::Run.
    wire::Run run = {};
    run.cpu_seconds = lim.cpu_seconds;
    run.wall_seconds = lim.wall_seconds;
    run.memory_bytes = lim.memory_bytes;
    run.address_bytes = lim.address_bytes ? lim.address_bytes : lim.memory_bytes;
    run.output_bytes = lim.output_bytes;
    run.processes = lim.processes;
    run.has_input = request.input_fd >= 0;
    run.input_on_stdin = run.has_input && request.input_name.empty();
    run.interactive = interactive;
    run.collect = request.collect_dir_fd >= 0;
    run.address_limit = s.cgroup.version == 0;
    std::string body;
    // The descriptors go in a fixed order: the input if there is one, the files in the order of
    // their names in body, then the two pipes. has_input, file_count and interactive tell which
    // are there.
    std::vector<int> fds;
    long long staged = 0;
    if (run.has_input) {
        fds.push_back(request.input_fd);
        staged += size_of(request.input_fd);
    }
    for (const auto &file : request.files) {
        fds.push_back(file.second);
        staged += size_of(file.second);
    }
    if (interactive)
        fds.insert(fds.end(), {request.stdin_pipe, request.stdout_pipe});
    run.file_count = (int)request.files.size();
    // The staged files do not use up the run's own disk limit. An input of 10000 bytes with files
    // of 1000 and 3000 adds 14000 for the contents and 3 * 4096 = 12288 for blocks.
    run.room_bytes = lim.disk_bytes + staged + 4096 * (long long)(request.files.size() + 1);
    wire::put_bytes(body, &run, sizeof run);
    wire::put_string(body, request.input_name);
    wire::put_string(body, request.answer_name);
    for (const auto &file : request.files)
        wire::put_string(body, file.first);

    Cgroup &cg = s.cgroup;
    // The memory limit leaves out what the box holds before the run: judge-box and the
    // run directory's copies.
    if (cg.version != 0) {
        long long held = std::max(get(cg.usage, ""), 0LL) + staged;
        // Rounds up to a whole MiB: 3600000 bytes become 4194304. Small changes in usage then
        // mostly give the same limit, and set_limits has nothing to write.
        held = (held + (1 << 20) - 1) / (1 << 20) * (1 << 20);
        if (!set_limits(cg, lim.memory_bytes + held, lim.processes + 3, report.error))
            return report;
    }
    // After a broken exchange the box's state is unknown, so it is ended, and the next run starts
    // a new one.
    auto box_failed = [&](const std::string &why) {
        report.error = why;
        end_box(s);
        return report;
    };
    wire::Message m;
    if (!wire::send(s.sock, wire::request, body, fds))
        return box_failed(errno_text("cannot send the run to judge-box"));
    int got = wire::receive(s.sock, m);
    // A ready message brings the program's standard output and error, or standard error alone when
    // interactive, since standard output then goes to a pipe of the request.
    if (got != 1 || m.kind != wire::ready ||
        m.fds.size() != (interactive ? 1u : 2u)) {
        wire::close_all(m.fds);
        return box_failed("judge-box failed to prepare the run" +
                          (m.kind == wire::fault ? ": " + m.body : std::string()));
    }
    Drain out, err;
    out.from = interactive ? -1 : m.fds[0];
    err.from = m.fds.back();
    // When the answer is a named file, standard output is still drained and counted but not
    // stored. The answer then comes with the report.
    out.to = request.answer_name.empty() ? request.answer_fd : -1;
    err.to = request.stderr_fd;
    // One byte more than allowed is kept so that excess shows in the size: with a limit of 100, an
    // answer of 101 bytes is too long.
    out.limit = err.limit = lim.output_bytes + 1;
    long long cpu_before = 0, oom_before = 0, held = 0;
    if (cg.version != 0) {
        // The cgroup's figures run on over all of the box's runs. The peak is reset and the others
        // noted just before the start, and the differences are taken at the end.
        if (!put(cg.peak, 0, "memory peak", report.error))
            return box_failed(report.error);
        cpu_before = cpu_ms(cg);
        oom_before = get(cg.events, "oom_kill");
        held = get(cg.usage, "");
    }
    double started = now();
    if (!wire::send(s.sock, wire::go, "", {}))
        return box_failed(errno_text("cannot start the run"));

    // Drains the outputs and receives the collected files until the report, then the
    // outputs' ends (every writer is gone by then).
    wire::Ended ended = {};
    bool reported = false, gone = false;
    std::string fault;
    int answer_fd = -1;
    long long room = lim.disk_bytes + staged;
    // judge-box is expected to end the run at its wall limit by itself; this later deadline is for
    // when it does not.
    double backstop = started + lim.wall_seconds + 10;
    while (out.from >= 0 || err.from >= 0 || (!reported && !gone)) {
        // poll ignores negative descriptors, so ended outputs, and the socket after the report,
        // drop out without changing the array.
        struct pollfd p[3] = {{(reported || gone) ? -1 : s.sock, POLLIN, 0},
                              {out.from, POLLIN, 0}, {err.from, POLLIN, 0}};
        double left = backstop - now();
        // The first time the deadline passes, the box is killed and its outputs get 10 seconds to
        // end. The second time, the loop is left with whatever has been read.
        if (left <= 0 && !gone) {
            fault = "judge-box did not end the run in time";
            kill(s.pid, SIGKILL);
            gone = true;
            backstop = now() + 10;
            continue;
        }
        if (left <= 0)
            break;
        // Rounded up, so that the last fraction of a millisecond is not polled with a timeout of 0
        // again and again. After an interruption revents still holds the zeros set above, and
        // nothing looks ready.
        if (poll(p, 3, (int)std::ceil(left * 1000)) < 0 && errno != EINTR)
            return box_failed(errno_text("poll"));
        // Tests for any event and not just POLLIN: a closed pipe may show POLLHUP alone, and the
        // read in drain is what notices the end.
        if (p[1].revents)
            drain(out);
        if (p[2].revents)
            drain(err);
        // An output past the limit is kept no further, and the run goes on, as judging
        // systems let it: one that floods without end runs out of time, which is then its
        // verdict; standard output past the limit is otherwise OUTPUT LIMIT EXCEEDED, and
        // standard error, which is no answer, is only cut.
        if (out.got > lim.output_bytes)
            report.output_exceeded = true;
        if (!p[0].revents)
            continue;
        wire::Message msg;
        int r = wire::receive(s.sock, msg);
        if (r != 1 || msg.kind == wire::fault) {
            gone = true;
            fault = r == 1 ? msg.body : "judge-box ended during the run";
            kill(s.pid, SIGKILL);
        } else if (msg.kind == wire::file && msg.fds.size() == 1 && request.collect_dir_fd >= 0) {
            keep_file(request.collect_dir_fd, msg.body, msg.fds[0], room);
        } else if (msg.kind == wire::report && msg.body.size() == sizeof ended) {
            std::memcpy(&ended, msg.body.data(), sizeof ended);
            reported = true;
            if (!msg.fds.empty()) {
                answer_fd = msg.fds[0];
                // Taken off the list so that close_all below leaves the answer open; it is copied
                // or measured after the loop.
                msg.fds.erase(msg.fds.begin());
            }
        }
        wire::close_all(msg.fds);
    }
    for (Drain *d : {&out, &err})
        if (d->from >= 0)
            close(d->from);
    // Leaves the cgroup in place, so its counters can still be read below for a box that was
    // killed.
    if (gone)
        end_box(s);

    report.wall_ms = reported ? ended.wall_ms : (long long)((now() - started) * 1000);
    if (cg.version != 0) {
        report.cpu_ms = std::max(cpu_ms(cg) - cpu_before, 0LL);
        // What the run added to the box's memory; at least its own process's peak.
        report.peak_bytes = std::max(get(cg.peak, "") - held, ended.maxrss_kb * 1024);
        // The counter only grows, so a rise since the start means that the kernel killed a process
        // of this box for memory during the run.
        report.memory_exceeded = get(cg.events, "oom_kill") > oom_before;
    } else {
        report.cpu_ms = ended.cpu_ms;
        report.peak_bytes = ended.maxrss_kb * 1024;
    }
    // A run without a report is judge's failure, unless the kernel killed for memory: judge-box
    // itself may have been the victim, and the run then counts as one past its memory limit, with
    // ended left at zeros.
    if (!reported && !report.memory_exceeded) {
        report.error = fault.empty() ? "judge-box ended during the run" : fault;
        if (answer_fd >= 0)
            close(answer_fd);
        return report;
    }
    report.ok = true;
    report.exit_status = ended.exit_status;
    report.signal = ended.signal;
    report.wall_exceeded = ended.wall_exceeded;
    report.process_refused = ended.process_refused;
    report.exec_errno = ended.exec_errno;
    report.answer = reported ? (Answer)ended.answer : Answer::missing;
    report.answer_bytes = out.kept;
    if (answer_fd >= 0) {
        // Copies at most one byte past the limit, enough for the size test below. With no
        // descriptor to copy into, the file is only measured.
        report.answer_bytes = request.answer_fd >= 0
                                  ? wire::copy_bytes(answer_fd, request.answer_fd, lim.output_bytes + 1)
                                  : size_of(answer_fd);
        close(answer_fd);
        if (report.answer_bytes < 0) {
            report.ok = false;
            report.error = errno_text("cannot copy the answer");
        }
    }
    if (out.failed || err.failed) {
        report.ok = false;
        report.error = "cannot write the run's output into judge's files";
    }
    // Three more signs of too much output: the run's directory was full, the kernel stopped the
    // program at its file size limit with SIGXFSZ, or the answer is longer than allowed.
    if (ended.room_full || ended.signal == SIGXFSZ || report.answer_bytes > lim.output_bytes)
        report.output_exceeded = true;
    return report;
}

Accounting Box::accounting()
{
    Accounting a;
    a.cgroup_version = place().version;
    a.cgroups = a.cgroup_version != 0;
    if (geteuid() == 0) {
        a.user = "nobody";
    } else {
        struct passwd *pw = getpwuid(geteuid());
        // A user id without an entry in the user database, as is common in containers, is shown as
        // its number.
        a.user = pw ? pw->pw_name : std::to_string(geteuid());
    }
    return a;
}

void stop_all_boxes()
{
    // Uses atomic loads and kill alone, with no lock or allocation. Freeing the slots and reaping
    // the processes stays with end_box.
    for (std::atomic<pid_t> &pid : live_boxes) {
        pid_t p = pid.load();
        if (p > 0)
            kill(p, SIGKILL);
    }
}

} // namespace judge
