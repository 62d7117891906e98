// The sandbox of judge, judge's side (see sandbox.h): starts a Box (bubblewrap with judge-box
// as its init, in a cgroup of its own where judge may make one), sends it its runs and
// drains their outputs. A Box costs one bubblewrap start; a run costs judge-box's fork of
// the program, a few messages, and a few reads and writes of the cgroup's files, kept open.
#include "sandbox.h"

#include "box_wire.h"
#include "cgroup.h"
#include "clock.h"
#include "paths.h"
#include "text.h"
#include "tree.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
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

constexpr uid_t nobody = 65534;

// --- The boxes alive, for stop_all_boxes -------------------------------------------------

constexpr int max_boxes = 256;
std::atomic<pid_t> live_boxes[max_boxes];

int register_box(pid_t pid)
{
    for (int i = 0; i < max_boxes; i++) {
        pid_t free = 0;
        if (live_boxes[i].compare_exchange_strong(free, pid))
            return i;
    }
    return -1;
}

// --- Starting a box ----------------------------------------------------------------------------

// --- What a sandbox shows ----------------------------------------------------------------------

// The host's directories and files every sandbox shows read-only at their own paths (a
// directory that is a link, as the same link); /usr/local is hidden unless bound.
constexpr const char *system_dirs[] = {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"};
constexpr const char *system_files[] = {"/etc/ld.so.cache", "/etc/ld.so.conf", "/etc/ld.so.conf.d",
                                        "/etc/alternatives"};
constexpr const char *local = "/usr/local";

bool bound(const std::string &path, const std::vector<std::string> &binds)
{
    for (const std::string &b : binds)
        if (is_below(path, b))
            return true;
    return false;
}

} // namespace

bool shown_in_sandbox(const std::string &path, const std::vector<std::string> &binds)
{
    if (bound(path, binds))
        return true;
    if (is_below(path, local))
        return false;
    for (const char *dir : system_dirs)
        if (is_below(path, dir))
            return true;
    for (const char *file : system_files)
        if (is_below(path, file))
            return true;
    return false;
}

std::string find_in_sandbox(const std::string &name, const std::vector<std::string> &binds)
{
    // The first on PATH may be one of the user's own (~/.cargo/bin/rustc): the search goes
    // on along PATH, then into the system's directories.
    std::vector<std::string> candidates = find_programs(name);
    if (name.find('/') == std::string::npos)
        for (const char *dir : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"})
            if (access((dir + name).c_str(), X_OK) == 0)
                candidates.push_back(dir + name);
    for (const std::string &found : candidates) {
        if (shown_in_sandbox(found, binds))
            return found;
        char *real = realpath(found.c_str(), nullptr);
        std::string target = real ? real : "";
        std::free(real);
        if (shown_in_sandbox(target, binds))
            return target;
    }
    return "";
}

namespace {

// --- Starting a box ----------------------------------------------------------------------------

// The program's files, opened by judge (which may read them wherever they lie) and copied
// into the sandbox by bubblewrap from their descriptors: its user, nobody as root, need not
// reach them. Names relative to the program's directory.
struct Staged {
    std::vector<std::string> dirs;
    std::vector<std::pair<std::string, int>> files;
    std::vector<bool> executable;
};

constexpr int first_staged_fd = 6;  // the box is 5

bool stage(const std::string &root, Staged &staged)
{
    int dir = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    bool ok = true;
    walk_tree(dir, [&](const TreeEntry &e) {
        std::string name = "/" + e.path;
        if (S_ISDIR(e.st.st_mode)) {
            staged.dirs.push_back(name);
            return true;
        }
        if (S_ISREG(e.st.st_mode)) {
            int fd = openat(e.at, e.name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            ok = ok && fd >= 0 && staged.files.size() < most_program_files;
            if (fd >= 0)
                staged.files.emplace_back(name, fd);
            staged.executable.push_back((e.st.st_mode & 0111) != 0);
        }
        return false;
    });
    close(dir);
    return ok;
}

// bubblewrap's arguments: the system's directories and the binds read-only, the masks, a
// /dev of harmless devices, /proc (judge-box's; each run mounts its own), judge-box
// (descriptor 5) and the program's files (descriptors from 6) copied in, /box for the runs,
// a read-only root.
std::vector<std::string> bwrap_arguments(const BoxConfig &config, const std::string &bwrap,
                                         bool cgroups, const Staged &staged)
{
    std::vector<std::string> a = {bwrap, "--unshare-all", "--unshare-user", "--die-with-parent",
                                  "--new-session", "--as-pid-1", "--cap-add", "CAP_SYS_ADMIN",
                                  "--cap-add", "CAP_SETPCAP", "--clearenv",
                                  "--setenv", "PATH", "/usr/local/bin:/usr/bin:/bin",
                                  "--setenv", "HOME", "/box"};
    for (const std::string &e : config.env) {
        size_t eq = e.find('=');
        a.insert(a.end(), {"--setenv", e.substr(0, eq), eq == std::string::npos ? "" : e.substr(eq + 1)});
    }
    std::vector<std::string> read_only;  // tmpfs masks, remounted read-only at the end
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
    for (const char *dir : system_dirs) {
        struct stat st;
        char target[PATH_MAX];
        ssize_t n;
        if (lstat(dir, &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode) && (n = readlink(dir, target, sizeof target - 1)) > 0)
            a.insert(a.end(), {"--symlink", std::string(target, (size_t)n), dir});
        else if (S_ISDIR(st.st_mode))
            a.insert(a.end(), {"--ro-bind", dir, dir});
    }
    if (!bound(local, config.binds))
        mask(local);
    for (const char *file : system_files)
        if (access(file, F_OK) == 0)
            a.insert(a.end(), {"--ro-bind", file, file});
    for (const std::string &b : config.binds)
        a.insert(a.end(), {"--ro-bind", b, b});
    for (const std::string &m : config.masks)
        if (shown_in_sandbox(m, config.binds))
            mask(m);
    a.insert(a.end(), {"--size", "65536", "--tmpfs", "/dev"});
    for (const char *dev : {"/dev/null", "/dev/zero", "/dev/full", "/dev/random", "/dev/urandom"})
        a.insert(a.end(), {"--dev-bind", dev, dev});
    a.insert(a.end(), {"--symlink", "/proc/self/fd", "/dev/fd",
                       "--symlink", "/proc/self/fd/0", "/dev/stdin",
                       "--symlink", "/proc/self/fd/1", "/dev/stdout",
                       "--symlink", "/proc/self/fd/2", "/dev/stderr", "--remount-ro", "/dev",
                       "--proc", "/proc"});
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
    for (const std::string &path : read_only)
        a.insert(a.end(), {"--remount-ro", path});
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
        if (is_below(arg, "/judge/program") && !config.program_dir.empty())
            arg = config.program_dir + arg.substr(14);
        a.push_back(arg);
    }
    return a;
}

std::vector<char *> pointers(std::vector<std::string> &strings)
{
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
    cgroup::Group cgroup;
    pid_t pid = -1;                   // bubblewrap (or judge-box without a sandbox)
    int slot = -1;                    // in live_boxes
    int sock = -1;
    int messages = -1;                // bubblewrap's standard error, read when it fails
    bool dead = true;                 // judge-box is gone: the next run starts a new one
};

// Ends a box's processes: judge-box dies with bubblewrap, the runs with judge-box.
void end_box(Instance &s)
{
    if (s.slot >= 0)
        live_boxes[s.slot].store(0);
    s.slot = -1;
    if (s.sock >= 0)
        close(s.sock);
    if (s.messages >= 0)
        close(s.messages);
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
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, (size_t)n);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

int above_standard(int fd, int floor = 10)
{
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
    if (sandbox && !c.program_dir.empty() && !stage(c.program_dir, staged)) {
        error = errno_text("cannot read the program's files in " + c.program_dir);
        for (auto &f : staged.files)
            close(f.second);
        return false;
    }
    std::vector<std::string> args =
        sandbox ? bwrap_arguments(c, s.bwrap, s.cgroup.version != 0, staged)
                : plain_arguments(c, s.box, s.run_dir);
    std::vector<std::string> env;
    if (!sandbox) {
        env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + s.run_dir};
        env.insert(env.end(), c.env.begin(), c.env.end());
    }
    std::vector<char *> argv = pointers(args), envp = pointers(env);
    int pair[2], messages[2];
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
        for (int fd : procs)
            ok = ok && write(fd, "0", 1) == 1;
        ok = ok && dup2(null, 0) == 0 && dup2(err, 1) == 1 && dup2(err, 2) == 2 &&
             dup2(child_sock, 3) == 3 && dup2(box_fd, 5) == 5;
        for (size_t i = 0; ok && i < staged.files.size(); i++)
            ok = dup2(staged.files[i].second, first_staged_fd + (int)i) >= 0;
        if (ok && as_root)
            ok = setgroups(0, nullptr) == 0 && setresgid(nobody, nobody, nobody) == 0 &&
                 setresuid(nobody, nobody, nobody) == 0;
        if (ok)
            execve(argv[0], argv.data(), envp.data());
        const char *text = "judge: the sandbox's start failed (cpu, cgroup or user)\n";
        ssize_t n = write(2, text, std::strlen(text));
        (void)n;
        _exit(127);
    }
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
    if (s.slot < 0 || poll(&p, 1, 30000) != 1 || wire::receive(s.sock, hello) != 1 ||
        hello.kind != wire::hello) {
        wire::close_all(hello.fds);
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        s.pid = -1;
        std::string why = hello.kind == wire::fault ? hello.body : last_message(s.messages);
        error = "the sandbox does not start: " + (why.empty() ? std::string("bwrap failed") : why);
        if (sandbox)
            error += std::string(" (bubblewrap needs user namespaces: sysctl "
                                 "kernel.unprivileged_userns_clone=1") +
                     (geteuid() != 0 ? ", or run judge as root)" : ")");
        end_box(s);
        return false;
    }
    s.dead = false;
    return true;
}

bool valid_name(const std::string &name)
{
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
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? (long long)st.st_size : 0;
}

// One output of a run (its standard output or error): drained into judge's file, at most
// limit bytes kept.
struct Drain {
    int from = -1, to = -1;
    long long limit = 0, got = 0, kept = 0;
    bool failed = false;
};

// Reads what is there; false at the end of the output.
bool drain(Drain &d)
{
    char buf[1 << 16];
    ssize_t n = read(d.from, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return true;
    if (n <= 0) {
        close(d.from);
        d.from = -1;
        return false;
    }
    d.got += n;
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
    int at = fcntl(dir, F_DUPFD_CLOEXEC, 0);
    for (size_t start = 0, slash; at >= 0 && (slash = path.find('/', start)) != std::string::npos;
         start = slash + 1) {
        std::string part = path.substr(start, slash - start);
        mkdirat(at, part.c_str(), 0755);
        int sub = openat(at, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(at);
        at = sub;
    }
    if (at < 0)
        return;
    struct stat st;
    mode_t mode = fstat(from, &st) == 0 ? (st.st_mode & 0755) | 0600 : 0644;
    int to = openat(at, path.substr(path.rfind('/') + 1).c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    close(at);
    if (to < 0)
        return;
    room -= std::max(wire::copy_bytes(from, to, room), 4096LL);
    close(to);
}

} // namespace

struct Box::State : Instance {};

std::unique_ptr<Box> Box::start(const BoxConfig &config, std::string &error)
{
    std::unique_ptr<Box> box(new Box());
    box->state = std::make_unique<State>();
    State &s = *box->state;
    s.config = config;
    s.box = config.box_program.empty() ? this_program_dir() + "/judge-box" : config.box_program;
    if (config.command.empty()) {
        error = "the sandbox has no program to run";
        return nullptr;
    }
    if (access(s.box.c_str(), X_OK) != 0) {
        error = s.box + " is missing: build the kit (cmake --build build)";
        return nullptr;
    }
    if (config.sandbox) {
        s.bwrap = find_program("bwrap");
        if (s.bwrap.empty()) {
            error = unavailable();
            return nullptr;
        }
        if (cgroup::place().version != 0 && !cgroup::make(s.cgroup, error)) {
            cgroup::remove(s.cgroup);
            return nullptr;
        }
    } else {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/judge-run.XXXXXX";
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
    end_box(*state);
    cgroup::remove(state->cgroup);
    if (!state->run_dir.empty())
        remove_tree(state->run_dir);
}

RunReport Box::run(const RunRequest &request)
{
    State &s = *state;
    RunReport report;
    const Limits &lim = request.limits;
    if (s.dead && !launch(s, report.error))
        return report;
    bool interactive = request.stdin_pipe >= 0 || request.stdout_pipe >= 0;
    bool names_ok = (request.input_name.empty() || valid_name(request.input_name)) &&
                    (request.answer_name.empty() || valid_name(request.answer_name));
    for (const auto &file : request.files)
        names_ok = names_ok && valid_name(file.first) && file.second >= 0;
    if (!names_ok || (interactive && (request.stdin_pipe < 0 || request.stdout_pipe < 0))) {
        report.error = "a run with a bad file name or descriptor";
        return report;
    }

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
    run.room_bytes = lim.disk_bytes + staged + 4096 * (long long)(request.files.size() + 1);
    wire::put_bytes(body, &run, sizeof run);
    wire::put_string(body, request.input_name);
    wire::put_string(body, request.answer_name);
    for (const auto &file : request.files)
        wire::put_string(body, file.first);

    cgroup::Group &cg = s.cgroup;
    // bubblewrap, judge-box and the run's init beside the run's own.
    if (cg.version != 0 &&
        !cgroup::prepare(cg, lim.memory_bytes, run.room_bytes - lim.disk_bytes,
                         lim.processes + 4, report.error))
        return report;
    auto box_failed = [&](const std::string &why) {
        report.error = why;
        end_box(s);
        return report;
    };
    wire::Message m;
    if (!wire::send(s.sock, wire::request, body, fds))
        return box_failed(errno_text("cannot send the run to judge-box"));
    int got = wire::receive(s.sock, m);
    if (got != 1 || m.kind != wire::ready ||
        m.fds.size() != (interactive ? 1u : 2u)) {
        wire::close_all(m.fds);
        return box_failed("judge-box failed to prepare the run" +
                          (m.kind == wire::fault ? ": " + m.body : std::string()));
    }
    Drain out, err;
    out.from = interactive ? -1 : m.fds[0];
    err.from = m.fds.back();
    out.to = request.answer_name.empty() ? request.answer_fd : -1;
    err.to = request.stderr_fd;
    out.limit = err.limit = lim.output_bytes + 1;
    if (cg.version != 0 && !cgroup::start(cg, lim.memory_bytes, report.error))
        return box_failed(report.error);
    double started = monotonic_seconds();
    if (!wire::send(s.sock, wire::go, "", {}))
        return box_failed(errno_text("cannot start the run"));

    // Drains the outputs and receives the collected files until the report, then the
    // outputs' ends (every writer is gone by then).
    wire::Ended ended = {};
    bool reported = false, gone = false;
    std::string fault;
    int answer_fd = -1;
    long long room = lim.disk_bytes + staged;
    double backstop = started + lim.wall_seconds + 10;
    while (out.from >= 0 || err.from >= 0 || (!reported && !gone)) {
        struct pollfd p[3] = {{(reported || gone) ? -1 : s.sock, POLLIN, 0},
                              {out.from, POLLIN, 0}, {err.from, POLLIN, 0}};
        double left = backstop - monotonic_seconds();
        if (left <= 0 && !gone) {
            fault = "judge-box did not end the run in time";
            kill(s.pid, SIGKILL);
            gone = true;
            backstop = monotonic_seconds() + 10;
            continue;
        }
        if (left <= 0)
            break;
        int wait_ms = (int)std::ceil(left * 1000);
        if (cg.version != 0 && cgroup::samples(cg)) {
            cgroup::sample(cg);
            wait_ms = std::min(wait_ms, 10);
        }
        if (poll(p, 3, wait_ms) < 0 && errno != EINTR)
            return box_failed(errno_text("poll"));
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
                msg.fds.erase(msg.fds.begin());
            }
        }
        wire::close_all(msg.fds);
    }
    for (Drain *d : {&out, &err})
        if (d->from >= 0)
            close(d->from);
    if (gone)
        end_box(s);

    report.wall_ms = reported ? ended.wall_ms : (long long)((monotonic_seconds() - started) * 1000);
    if (cg.version != 0) {
        cgroup::Usage used = cgroup::finish(cg, lim.memory_bytes);
        report.cpu_ms = used.cpu_ms;
        // At least its own process's peak.
        report.peak_bytes = std::max(used.peak_bytes, ended.maxrss_kb * 1024);
        report.memory_exceeded = used.memory_exceeded;
    } else {
        report.cpu_ms = ended.cpu_ms;
        report.peak_bytes = ended.maxrss_kb * 1024;
        report.memory_exceeded = report.peak_bytes > lim.memory_bytes;
    }
    if (!reported && !report.memory_exceeded) {
        report.error = fault.empty() ? "judge-box ended during the run" : fault;
        if (answer_fd >= 0)
            close(answer_fd);
        return report;
    }
    report.ok = true;
    static_cast<RunEnd &>(report) = ended;
    if (!reported)
        report.answer = Answer::missing;
    report.answer_bytes = out.kept;
    if (answer_fd >= 0) {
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
    if (ended.room_full || ended.signal == SIGXFSZ || report.answer_bytes > lim.output_bytes)
        report.output_exceeded = true;
    return report;
}

std::string Box::unavailable()
{
    if (!find_program("bwrap").empty())
        return "";
    return "bwrap not found: install bubblewrap (sudo apt-get install bubblewrap), or run "
           "judge with --no-sandbox";
}

Accounting Box::accounting()
{
    Accounting a;
    a.cgroup_version = cgroup::place().version;
    a.why_none = cgroup::place().why_none;
    a.cgroups = a.cgroup_version != 0;
    if (geteuid() == 0) {
        a.user = "nobody";
    } else {
        struct passwd *pw = getpwuid(geteuid());
        a.user = pw ? pw->pw_name : std::to_string(geteuid());
    }
    return a;
}

void stop_all_boxes()
{
    for (std::atomic<pid_t> &pid : live_boxes) {
        pid_t p = pid.load();
        if (p > 0)
            kill(p, SIGKILL);
    }
}

} // namespace judge
