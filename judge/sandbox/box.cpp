// judge-box: the init process of a Box's sandbox (sandbox.h), which runs one program again
// and again, one run per request that judge sends over the socket on file descriptor 3.
//
//   judge-box [-b] [-c] [-n DIR] [-p FILES] -- PROGRAM [ARG...]
//
// -b: the box is a build's (its runs may start processes and get TMPDIR); -c: judge
// accounts the runs in a cgroup (else a solution's run is held to one process, and its
// address space is limited); -n DIR: no sandbox (judge --no-sandbox), runs in DIR; -p
// FILES: the program's files, which every run's directory holds as links (so that a
// program finds its other files where it runs, as judging systems run it).
//
// A run: a fresh tmpfs at /box of the run's room (in DIR without a sandbox, emptied), the
// run's input and files copied into it, the links to the program's files made, then, on
// judge's go, PROGRAM forked with its limits and seccomp filter, its standard output and
// error pipes whose read ends judge drains. When PROGRAM ends or the wall-clock limit
// passes, every process of the run is killed and reaped (as init, kill(-1) reaches the
// whole PID namespace); then the answer file and the collected files go to judge as
// descriptors, the run directory is closed (it ends with the run's mount namespace), and
// the report follows. In a sandbox each run has a PID namespace, a mount namespace and a
// /proc of its own, under an init of its own (run_init), so that nothing of an earlier run
// is in sight. Costs per run: two forks (one a clone of namespaces) and an exec, the mounts
// of /box and /proc, a few messages; no unmount (the run's mount namespace goes with its
// init).
//
// As init it cannot be signalled from inside, and non-dumpable it cannot be traced or read
// through /proc. Its own failures go to judge as one fault message, then it exits 2.
#include "box_wire.h"
#include "clock.h"
#include "judge_limits.h"
#include "tree.h"

#include <algorithm>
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
#include <linux/capability.h>
#include <linux/keyctl.h>
#include <linux/openat2.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <seccomp.h>
#include <string>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace judge;

constexpr int sock = 3;

struct Options {
    bool build = false, cgroups = false;
    const char *plain_dir = nullptr;   // -n: the run directory without a sandbox
    const char *files_dir = nullptr;   // -p: the program's files
    std::vector<std::string> files;    // the names at their top
    char **program = nullptr;
};

// A failure of judge-box itself: one fault message to judge, then exit 2.
[[noreturn]] void fail(const std::string &what)
{
    std::string text = what + ": " + std::strerror(errno);
    wire::send(sock, wire::fault, text, {});
    std::fprintf(stderr, "judge-box: %s\n", text.c_str());
    std::exit(2);
}

Options read_options(int argc, char **argv)
{
    Options opt;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i++) {
        if (std::strcmp(argv[i], "-b") == 0)
            opt.build = true;
        else if (std::strcmp(argv[i], "-c") == 0)
            opt.cgroups = true;
        else if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            opt.plain_dir = argv[++i];
        else if (std::strcmp(argv[i], "-p") == 0 && i + 1 < argc)
            opt.files_dir = argv[++i];
        else
            i = argc;
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: judge-box [-b] [-c] [-n DIR] [-p FILES] -- PROGRAM [ARG...]\n");
        std::exit(2);
    }
    opt.program = argv + i + 1;
    return opt;
}

// The seccomp filter of every run, built once. Always refused (EPERM): keys, System V IPC
// and POSIX message queues (the box's IPC namespace outlives a run), tracing, mounts,
// namespaces (clone with CLONE_NEW*; clone3, whose flags it cannot read, is ENOSYS, and
// glibc falls back to clone), io_uring (its operations pass the filter), changes of the CPU
// affinity (a run stays on its worker's core), another process's resource limits (prlimit
// of judge-box, which runs as the same user) and the administrator's calls. A solution's
// run without a cgroup is one process: fork, vfork and clone without CLONE_THREAD kill it
// with SIGSYS, and memfd_create is refused (its memory would pass the address-space limit).
std::vector<sock_filter> build_filter(const Options &opt)
{
    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ALLOW);
    if (!ctx)
        fail("seccomp_init");
    // A binary tree of the system calls' numbers, not a list: the kernel runs the filter at
    // every system call of a run, and for each number when it loads it (once a run).
    int optimized = seccomp_attr_set(ctx, SCMP_FLTATR_CTL_OPTIMIZE, 2);
    if (optimized != 0) {
        errno = -optimized;
        fail("seccomp_attr_set");
    }
    auto add = [&](uint32_t action, const char *name, unsigned count,
                   const scmp_arg_cmp *args) {
        int nr = seccomp_syscall_resolve_name(name);
        if (nr == __NR_SCMP_ERROR)
            return; // not on this architecture
        int r = seccomp_rule_add_array(ctx, action, nr, count, args);
        if (r != 0) {
            errno = -r;
            fail(std::string("seccomp rule for ") + name);
        }
    };
    static const char *const refused[] = {
        "keyctl", "add_key", "request_key", "shmget", "msgget", "semget", "mq_open", "ptrace",
        "process_vm_readv", "process_vm_writev", "mount", "umount2", "pivot_root", "chroot",
        "unshare", "setns", "fsopen", "fsmount", "fspick", "move_mount", "open_tree",
        "mount_setattr", "bpf", "perf_event_open", "userfaultfd", "io_uring_setup",
        "io_uring_enter", "io_uring_register", "sched_setaffinity", "quotactl", "swapon",
        "swapoff", "reboot", "kexec_load", "kexec_file_load", "init_module", "finit_module",
        "delete_module", "acct", "name_to_handle_at", "open_by_handle_at", "lookup_dcookie"};
    for (const char *name : refused)
        add(SCMP_ACT_ERRNO(EPERM), name, 0, nullptr);
    add(SCMP_ACT_ERRNO(ENOSYS), "clone3", 0, nullptr);
    scmp_arg_cmp other = SCMP_A0(SCMP_CMP_NE, 0, 0);
    add(SCMP_ACT_ERRNO(EPERM), "prlimit64", 1, &other);
    static const unsigned long new_namespaces[] = {CLONE_NEWNS, CLONE_NEWUTS, CLONE_NEWIPC,
                                                   CLONE_NEWUSER, CLONE_NEWPID, CLONE_NEWNET,
                                                   CLONE_NEWCGROUP};
    for (unsigned long flag : new_namespaces) {
        scmp_arg_cmp has = SCMP_A0(SCMP_CMP_MASKED_EQ, flag, flag);
        add(SCMP_ACT_ERRNO(EPERM), "clone", 1, &has);
    }
    if (!opt.build && !opt.cgroups) {
        add(SCMP_ACT_KILL_PROCESS, "fork", 0, nullptr);
        add(SCMP_ACT_KILL_PROCESS, "vfork", 0, nullptr);
        scmp_arg_cmp process = SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0);
        add(SCMP_ACT_KILL_PROCESS, "clone", 1, &process);
        add(SCMP_ACT_ERRNO(EPERM), "memfd_create", 0, nullptr);
    }
    int fd = memfd_create("filter", MFD_CLOEXEC);
    if (fd < 0)
        fail("memfd_create");
    int r = seccomp_export_bpf(ctx, fd);
    if (r != 0) {
        errno = -r;
        fail("seccomp_export_bpf");
    }
    seccomp_release(ctx);
    off_t size = lseek(fd, 0, SEEK_CUR);
    std::vector<sock_filter> filter((size_t)size / sizeof(sock_filter));
    if (size <= 0 || pread(fd, filter.data(), (size_t)size, 0) != size)
        fail("reading the seccomp filter");
    close(fd);
    return filter;
}

long long cpu_ms_of(const struct rusage &ru)
{
    return (long long)(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000 +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000;
}

// Opens a path below the run directory, never leaving it nor following a link.
int open_beneath(int dir, const std::string &path, int flags, mode_t mode = 0)
{
    struct open_how how = {};
    how.flags = (unsigned long long)(flags | O_NOFOLLOW | O_CLOEXEC);
    how.mode = (flags & O_CREAT) ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return (int)syscall(SYS_openat2, dir, path.c_str(), &how, sizeof how);
}

// Removes everything in a directory (without a sandbox, the run directory between runs).
void empty_directory(int dir)
{
    if (!empty_tree(dir))
        fail("emptying the run directory");
}

// The run directory of a run, open: in a sandbox a fresh tmpfs of the run's room, made as a
// mount of no place (fsmount) that the run's init mounts at /box in the run's own mount
// namespace (run_init), so that it goes with that namespace and no unmount of judge-box's
// waits for it (an unmount waits for an RCU grace period); judge-box reaches its files
// through the descriptor, before the run and after it. Without a sandbox, the emptied
// directory DIR.
int make_run_directory(const Options &opt, const wire::Run &run, int &mount)
{
    if (opt.plain_dir) {
        int dir = open(opt.plain_dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            fail("opening the run directory");
        empty_directory(dir);
        return dir;
    }
    int fs = fsopen("tmpfs", FSOPEN_CLOEXEC);
    std::string size = std::to_string(run.room_bytes), inodes = opt.build ? "16384" : "1024";
    if (fs < 0 || fsconfig(fs, FSCONFIG_SET_STRING, "size", size.c_str(), 0) != 0 ||
        fsconfig(fs, FSCONFIG_SET_STRING, "nr_inodes", inodes.c_str(), 0) != 0 ||
        fsconfig(fs, FSCONFIG_SET_STRING, "mode", "0755", 0) != 0 ||
        fsconfig(fs, FSCONFIG_CMD_CREATE, nullptr, nullptr, 0) != 0)
        fail("making the run directory");
    // The mount's own descriptor (a path alone, which the run's init mounts; closed while the
    // mount is nowhere, it would end it) and the directory's, which reads it.
    mount = fsmount(fs, FSMOUNT_CLOEXEC, MOUNT_ATTR_NOSUID | MOUNT_ATTR_NODEV);
    int dir = mount < 0 ? -1 : openat(mount, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        fail("making the run directory");
    close(fs);
    return dir;
}

// Without a sandbox the run directory is emptied; in one, its last descriptor closed ends it.
void remove_run_directory(const Options &opt, int dir, int mount)
{
    if (opt.plain_dir)
        empty_directory(dir);
    close(dir);
    if (mount >= 0)
        close(mount);
}

// Copies a file of judge's into the run directory under a relative name (its directories
// made), with the source's permissions; returns the copy, still open for writing.
int stage(int dir, const std::string &name, int from)
{
    for (size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1))
        if (mkdirat(dir, name.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST)
            fail("making the directory of " + name);
    struct stat st;
    if (fstat(from, &st) != 0)
        fail("reading " + name);
    int to = open_beneath(dir, name, O_RDWR | O_CREAT | O_EXCL, st.st_mode & 0755);
    if (to < 0 || wire::copy_bytes(from, to, LLONG_MAX) < 0)
        fail("copying " + name + " into the run directory");
    return to;
}

// The names at the top of the program's files directory, read once: it does not change.
std::vector<std::string> top_names(const Options &opt)
{
    std::vector<std::string> names;
    if (!opt.files_dir)
        return names;
    int dir = open(opt.files_dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || !walk_tree(dir, [&](const TreeEntry &e) {
            if (e.name[0] != '.')
                names.push_back(e.name);
            return false;
        }))
        fail("reading the program's files");
    close(dir);
    return names;
}

// Links in the run directory to the program's files, but for names the run's own files
// (its input, its answer) hold.
void link_program(const Options &opt, int dir, const std::string &answer_name)
{
    for (const std::string &name : opt.files)
        if (name != answer_name &&
            symlinkat((std::string(opt.files_dir) + "/" + name).c_str(), dir, name.c_str()) != 0 &&
            errno != EEXIST)
            fail("linking the program's files into the run directory");
}

// The descriptors the run's program gets, and what it needs to start.
struct Start {
    int in = -1, out = -1, err = -1;  // its standard streams
    int error_pipe = -1;              // close-on-exec: errno of a failed start
    int started = -1;                 // in a sandbox: the run init's byte once PROGRAM is forked
    int dir = -1;                     // the run directory
    int mount = -1;                   // in a sandbox, its mount (make_run_directory)
    const wire::Run *run = nullptr;
    const sock_filter *filter = nullptr;
    unsigned short filter_length = 0;
};

// In the child, before PROGRAM starts: sends errno through the close-on-exec pipe.
[[noreturn]] void child_fail(int error_pipe)
{
    int e = errno;
    ssize_t sent = write(error_pipe, &e, sizeof e); // a failure here has nowhere to go
    (void)sent;
    _exit(127);
}

void set_limit(int resource, rlim_t value, int error_pipe)
{
    struct rlimit r = {value, value};
    if (resource == RLIMIT_CPU)
        r.rlim_max = value + 1; // SIGXCPU first, SIGKILL a second later
    if (setrlimit(resource, &r) != 0)
        child_fail(error_pipe);
}

// Once, at judge-box's start in a sandbox: the ambient set cleared and the bounding set
// emptied, so that no run can gain a capability at an exec. judge-box keeps its own
// (CAP_SYS_ADMIN for the run directories' mounts), which each run drops (drop_own).
void drop_bounding_capabilities()
{
    if (prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0)
        fail("clearing the ambient capabilities");
    for (int cap = 0; prctl(PR_CAPBSET_READ, cap, 0, 0, 0) >= 0; cap++)
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            fail("dropping the bounding set of capabilities");
}

// In the child: the capabilities judge-box holds, all of them.
void drop_own_capabilities(int error_pipe)
{
    struct __user_cap_header_struct head = {_LINUX_CAPABILITY_VERSION_3, 0};
    struct __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capset, &head, data) != 0)
        child_fail(error_pipe);
}

// In the child: limits, the three standard streams and nothing else, no capabilities, the
// filter, then PROGRAM.
[[noreturn]] void start_program(const Options &opt, const Start &s)
{
    const wire::Run &run = *s.run;
    signal(SIGPIPE, SIG_DFL); // the one disposition judge-box changes (see main)
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (opt.plain_dir && (setpgid(0, 0) != 0 || prctl(PR_SET_PDEATHSIG, SIGKILL) != 0))
        child_fail(s.error_pipe);
    if (fchdir(s.dir) != 0)
        child_fail(s.error_pipe);
    set_limit(RLIMIT_CPU, (rlim_t)std::ceil(run.cpu_seconds), s.error_pipe);
    // A build writes objects and programs: its files are bounded by its room, its log by the
    // output cap.
    set_limit(RLIMIT_FSIZE, (rlim_t)(opt.build ? run.room_bytes : run.output_bytes + 1),
              s.error_pipe);
    set_limit(RLIMIT_CORE, 0, s.error_pipe);
    set_limit(RLIMIT_NOFILE, opt.build ? build_open_files : run_open_files, s.error_pipe);
    // The main thread's stack may grow as far as the run's memory allows (its address space,
    // or the memory controller); unlimited, so that glibc gives a new thread its default
    // stack, not one of RLIMIT_STACK bytes, which an address-space limit would not hold.
    set_limit(RLIMIT_STACK, RLIM_INFINITY, s.error_pipe);
    if (run.address_limit)
        set_limit(RLIMIT_AS, (rlim_t)run.address_bytes, s.error_pipe);
    // Counted in the sandbox's user namespace, where judge-box and the run's init are two of
    // them; outside a sandbox it would count every process of the user.
    if (!opt.plain_dir)
        set_limit(RLIMIT_NPROC, (rlim_t)run.processes + 2, s.error_pipe);
    if (dup2(s.in, 0) < 0 || dup2(s.out, 1) < 0 || dup2(s.err, 2) < 0)
        child_fail(s.error_pipe);
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        child_fail(s.error_pipe);
    unsetenv("PWD");
    if (opt.build)
        setenv("TMPDIR", opt.plain_dir ? (std::string(opt.plain_dir) + "/.tmp").c_str()
                                       : "/box/.tmp", 1);
    if (!opt.plain_dir)
        drop_own_capabilities(s.error_pipe);
    struct sock_fprog prog = {s.filter_length, const_cast<sock_filter *>(s.filter)};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) != 0)
        child_fail(s.error_pipe);
    execv(opt.program[0], opt.program);
    child_fail(s.error_pipe);
}

// What /proc tells about the machine's other users: keys, locks, timers, SysV IPC.
const char *const hidden_proc_files[] = {"/proc/key-users", "/proc/keys", "/proc/locks",
                                         "/proc/timer_list", "/proc/sched_debug",
                                         "/proc/sysvipc"};

// Covers a path of /proc: a directory with an empty read-only tmpfs, a file with /dev/null.
bool hide(const char *path)
{
    struct stat st;
    if (lstat(path, &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return mount("hidden", path, "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC,
                     "size=4096,nr_inodes=1") == 0;
    if (mount("/dev/null", path, nullptr, MS_BIND, nullptr) != 0)
        return false;
    // Read-only with the flags it has: the kernel refuses to clear those of a mount that a
    // user namespace inherited (/dev's nosuid, say, on a machine whose /dev has it).
    struct statvfs fs;
    if (statvfs(path, &fs) != 0)
        return false;
    unsigned long flags = MS_BIND | MS_REMOUNT | MS_RDONLY;
    for (auto [st, ms] : {std::pair{ST_NOSUID, MS_NOSUID}, {ST_NODEV, MS_NODEV},
                          {ST_NOEXEC, MS_NOEXEC}, {ST_NOATIME, MS_NOATIME},
                          {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}})
        if (fs.f_flag & st)
            flags |= ms;
    return mount(nullptr, path, nullptr, flags, nullptr) == 0;
}

// The init process of a run's own PID namespace (in a sandbox): a /proc of this namespace
// in a mount namespace of the run's, so that no PID, no /proc/1 and no count of an earlier
// run is in sight; then the program as its first child. It reaps every orphan of the run
// until the program ends, then sends the program's wait status and exits, and the kernel
// kills and reaps whatever the run left. Signals from the run cannot reach it.
[[noreturn]] void run_init(const Options &opt, const Start &s, int status_pipe)
{
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        child_fail(s.error_pipe);
    for (const char *path : hidden_proc_files)
        if (!hide(path))
            child_fail(s.error_pipe);
    if (move_mount(s.mount, "", AT_FDCWD, "/box", MOVE_MOUNT_F_EMPTY_PATH) != 0)
        child_fail(s.error_pipe);
    pid_t program = fork();
    if (program < 0)
        child_fail(s.error_pipe);
    if (program == 0)
        start_program(opt, s);
    ssize_t told = write(s.started, "", 1); // the run's clock starts at its program
    (void)told;
    close(s.started);
    for (;;) {
        int status;
        pid_t pid = wait(&status);
        if (pid == program) {
            ssize_t sent = write(status_pipe, &status, sizeof status); // judge-box reads it
            (void)sent;
            _exit(0);
        }
        if (pid < 0 && errno != EINTR)
            _exit(0);
    }
}

// Starts a run: in a sandbox, its init in a new PID and mount namespace (run_init), else the
// program itself. Returns the child's PID; status_pipe gets the program's wait status.
pid_t start_run(const Options &opt, const Start &s, int status_pipe)
{
    if (opt.plain_dir) {
        pid_t child = fork();
        if (child == 0)
            start_program(opt, s);
        return child;
    }
    pid_t child = (pid_t)syscall(SYS_clone, CLONE_NEWPID | CLONE_NEWNS | SIGCHLD, nullptr,
                                 nullptr, nullptr, nullptr);
    if (child == 0)
        run_init(opt, s, status_pipe);
    return child;
}

// Waits for the run to end, reaping whatever else ends meanwhile, until the wall-clock
// limit. SIGCHLD is blocked and read from chld. The program's status
// comes from its wait status, or, in a sandbox, from its run init through status_pipe.
void wait_program(const Options &opt, pid_t child, const wire::Run &run, int chld,
                  int status_pipe, wire::Ended &ended, struct rusage &ru)
{
    double deadline = monotonic_seconds() + run.wall_seconds;
    struct pollfd fds[2] = {{chld, POLLIN, 0}, {sock, POLLIN, 0}};
    for (;;) {
        int status;
        struct rusage r;
        for (pid_t pid; (pid = wait4(-1, &status, WNOHANG, &r)) > 0;)
            if (pid == child) {
                ru = r;
                int program_status; // else the run init's own: it failed before the program
                if (!opt.plain_dir && read(status_pipe, &program_status, sizeof program_status) ==
                                          (ssize_t)sizeof program_status)
                    status = program_status;
                if (WIFEXITED(status))
                    ended.exit_status = WEXITSTATUS(status);
                else if (WIFSIGNALED(status))
                    ended.signal = WTERMSIG(status);
                return;
            }
        double left = deadline - monotonic_seconds();
        if (left <= 0) {
            ended.wall_exceeded = true;
            return;
        }
        if (poll(fds, 2, (int)std::ceil(left * 1000)) < 0 && errno != EINTR)
            fail("poll");
        if (fds[0].revents) {
            struct signalfd_siginfo info;
            if (read(chld, &info, sizeof info) < 0 && errno != EAGAIN)
                fail("reading SIGCHLD");
        }
        if (fds[1].revents) {
            wire::Message m;
            int got = wire::receive(sock, m);
            wire::close_all(m.fds);
            if (got <= 0)
                std::exit(0); // judge is gone: the namespace ends with its init
        }
    }
}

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

// How long the run waited for a CPU, read as the wall clock ends it: in a sandbox, over every
// process of the namespace but judge-box (the run's init and everything the run started);
// else over the program's own threads.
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

// Kills every process of the run and reaps them all. As init, kill(-1) reaches every
// process of the namespace; each round kills what a fork of the last one started. Without
// a sandbox, the program's process group.
void kill_run(const Options &opt, pid_t child, bool reaped, struct rusage &ru)
{
    if (opt.plain_dir) {
        kill(-child, SIGKILL);
        kill(child, SIGKILL);
        while (!reaped && wait4(child, nullptr, 0, &ru) < 0 && errno == EINTR) {
        }
        return;
    }
    for (;;) {
        kill(-1, SIGKILL);
        struct rusage r;
        pid_t pid = wait4(-1, nullptr, 0, &r);
        if (pid == child)
            ru = r;
        if (pid < 0 && errno == ECHILD)
            return;
    }
}

// Sends judge the regular files below the run directory (recursively, at most max_depth
// directories deep, each level holding its descriptors open), one message each.
constexpr int max_depth = 64;

void collect(int dir)
{
    bool read = walk_tree(dir, [](const TreeEntry &e) {
        if (!S_ISREG(e.st.st_mode))
            return S_ISDIR(e.st.st_mode);
        int fd = openat(e.at, e.name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            !wire::send(sock, wire::file, e.path, {fd}))
            fail("sending a collected file");
        if (fd >= 0)
            close(fd);
        return false;
    }, max_depth);
    if (!read)
        fail("reading the run directory");
}

// One run, from judge's request to the report.
void serve(const Options &opt, wire::Message &request, int chld,
           const std::vector<sock_filter> &filter)
{
    wire::Run run;
    wire::Reader reader{request.body};
    reader.bytes(&run, sizeof run);
    std::string input_name = reader.string(), answer_name = reader.string();
    std::vector<std::string> names;
    for (int i = 0; i < run.file_count && reader.ok; i++)
        names.push_back(reader.string());
    size_t wanted = (run.has_input ? 1 : 0) + names.size() + (run.interactive ? 2 : 0);
    if (!reader.ok || request.fds.size() != wanted) {
        errno = EPROTO;
        fail("a malformed request");
    }
    size_t next_fd = 0;
    int mount = -1;
    int dir = make_run_directory(opt, run, mount);
    Start s;
    s.dir = dir;
    s.mount = mount;
    s.run = &run;
    s.filter = filter.data();
    s.filter_length = (unsigned short)filter.size();
    if (run.has_input) {
        int in = request.fds[next_fd++];
        if (run.input_on_stdin) {
            int copy = stage(dir, ".input", in);
            close(copy);
            s.in = openat(dir, ".input", O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (s.in < 0 || unlinkat(dir, ".input", 0) != 0)
                fail("the run's standard input");
        } else {
            close(stage(dir, input_name, in));
        }
    }
    for (const std::string &name : names)
        close(stage(dir, name, request.fds[next_fd++]));
    link_program(opt, dir, answer_name);
    if (opt.build && mkdirat(dir, ".tmp", 0755) != 0)
        fail("making the run's TMPDIR");
    // No file of judge's stays open here but the interactive pipes, which are the run's.
    for (size_t i = 0; i < next_fd; i++)
        close(request.fds[i]);
    if (s.in < 0 && !run.interactive && (s.in = open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0)
        fail("/dev/null");
    int out[2] = {-1, -1}, err[2];
    if (run.interactive) {
        s.in = request.fds[next_fd++];
        s.out = request.fds[next_fd++];
    }
    request.fds.clear();
    if (!run.interactive) {
        if (pipe2(out, O_CLOEXEC) != 0)
            fail("pipe");
        s.out = out[1];
    }
    if (pipe2(err, O_CLOEXEC) != 0)
        fail("pipe");
    s.err = err[1];
    int error_pipe[2];
    if (pipe2(error_pipe, O_CLOEXEC) != 0)
        fail("pipe");
    s.error_pipe = error_pipe[1];
    std::vector<int> read_ends;
    if (!run.interactive)
        read_ends.push_back(out[0]);
    read_ends.push_back(err[0]);
    if (!wire::send(sock, wire::ready, "", read_ends))
        fail("sending ready");
    wire::close_all(read_ends);

    wire::Message go;
    int got = wire::receive(sock, go);
    wire::close_all(go.fds);
    if (got <= 0)
        std::exit(0);
    wire::Ended ended = {};
    struct rusage before, after, ru = {};
    getrusage(RUSAGE_CHILDREN, &before);
    int status_pipe[2], started_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC | O_NONBLOCK) != 0 || pipe2(started_pipe, O_CLOEXEC) != 0)
        fail("pipe");
    s.started = started_pipe[1];
    pid_t child = go.kind == wire::go ? start_run(opt, s, status_pipe[1]) : 0;
    if (child < 0)
        fail("starting the run");
    for (int fd : {s.in, s.out, s.err, error_pipe[1], status_pipe[1], started_pipe[1]})
        close(fd);
    // The wall clock starts when the program does: the run init's namespaces and mounts,
    // which a loaded machine may hold up, are judge's time, not the run's (waited for at most
    // 5 s, well within judge's own backstop of the wall-clock limit and 10 s).
    if (child > 0 && !opt.plain_dir) {
        struct pollfd forked = {started_pipe[0], POLLIN, 0};
        while (poll(&forked, 1, 5000) < 0 && errno == EINTR) {
        }
    }
    close(started_pipe[0]);
    double started = monotonic_seconds();
    // The run's wall-clock time ends where it ended, before the killing.
    if (go.kind == wire::go) {
        wait_program(opt, child, run, chld, status_pipe[0], ended, ru);
        ended.wall_ms = (long long)((monotonic_seconds() - started) * 1000);
        if (ended.wall_exceeded)
            ended.wait_ms = run_wait_ms(opt, child);
        kill_run(opt, child, !ended.wall_exceeded, ru);
    }
    if (read(error_pipe[0], &ended.exec_errno, sizeof ended.exec_errno) !=
        (ssize_t)sizeof ended.exec_errno)
        ended.exec_errno = 0;
    close(error_pipe[0]);
    close(status_pipe[0]);
    getrusage(RUSAGE_CHILDREN, &after);
    ended.cpu_ms = cpu_ms_of(after) - cpu_ms_of(before);
    ended.maxrss_kb = ru.ru_maxrss;
    ended.process_refused = ended.signal == SIGSYS && !opt.build && !opt.cgroups;
    struct statvfs fs;
    ended.room_full = !opt.plain_dir && fstatvfs(dir, &fs) == 0 &&
                      (fs.f_bavail == 0 || fs.f_favail == 0);

    std::vector<int> answer;
    ended.answer = Answer::stdout_stream;
    if (!answer_name.empty() && !run.interactive) {
        int fd = open_beneath(dir, answer_name, O_RDONLY | O_NONBLOCK);
        struct stat st;
        if (fd < 0)
            ended.answer = errno == ENOENT ? Answer::missing : Answer::other;
        else if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            ended.answer = Answer::other;
        else
            ended.answer = Answer::regular;
        if (ended.answer == Answer::regular)
            answer.push_back(fd);
        else if (fd >= 0)
            close(fd);
    }
    if (run.collect)
        collect(dir);
    remove_run_directory(opt, dir, mount);
    std::string body;
    wire::put_bytes(body, &ended, sizeof ended);
    if (!wire::send(sock, wire::report, body, answer))
        fail("sending the report");
    wire::close_all(answer);
}

} // namespace

int main(int argc, char **argv)
{
    Options opt = read_options(argc, argv);
    opt.files = top_names(opt);
    if (!opt.plain_dir && getpid() != 1) {
        errno = EINVAL;
        fail("not the init process of a PID namespace");
    }
    if (prctl(PR_SET_DUMPABLE, 0) != 0)
        fail("prctl");
    // A session keyring of the box's own: the caller's, which it would inherit, holds the
    // caller's keys. Where keyrings are missing or forbidden, they are for the runs too.
    if (syscall(SYS_keyctl, KEYCTL_JOIN_SESSION_KEYRING, nullptr) < 0 && errno != ENOSYS &&
        errno != EPERM)
        fail("a session keyring of the box's own");
    // Every signal's disposition the default, whatever judge-box inherited (an ignored
    // SIGHUP under nohup), but SIGPIPE, ignored here and made the default again in each run.
    for (int sig = 1; sig < NSIG; sig++)
        signal(sig, SIG_DFL);
    signal(SIGPIPE, SIG_IGN);
    if (!opt.plain_dir)
        drop_bounding_capabilities();
    sigset_t chld_set;
    sigemptyset(&chld_set);
    sigaddset(&chld_set, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld_set, nullptr);
    int chld = signalfd(-1, &chld_set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (chld < 0)
        fail("signalfd");
    std::vector<sock_filter> filter = build_filter(opt);
    if (!wire::send(sock, wire::hello, "", {}))
        fail("the socket to judge (file descriptor 3)");
    for (;;) {
        wire::Message m;
        int got = wire::receive(sock, m);
        if (got < 0)
            fail("receiving a request");
        if (got == 0)
            return 0;
        if (m.kind == wire::request)
            serve(opt, m, chld, filter);
        wire::close_all(m.fds);
    }
}
