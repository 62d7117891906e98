// judge-box: runs one solution under its limits and reports how the run ended; `judge`
// starts it inside the sandbox, as the init process of the run's own PID namespace.
//
//   judge-box -t CPU -w WALL -p PROCS -f BYTES [-a BYTES] [-s BYTES] [-i FILE] [-o FILE]
//             [-k] -- PROGRAM [ARG...]
//
// PROGRAM runs in the current directory with the limits CPU seconds of processor time (each
// process; the total is judged from the report), PROCS processes, BYTES bytes a written file,
// -a an address-space limit, -s a stack limit. Its standard input is FILE (-i) or /dev/null;
// its standard error and environment (without PWD) are judge-box's. Its standard output is
// judge-box's, or /dev/null with -o, whose FILE (the answer of the file convention) is
// copied to standard output after the run when it is a regular file. When PROGRAM ends or
// WALL seconds have passed, every process of the run is killed and reaped; with -k the
// regular files of the current directory are then copied into the directory open on file
// descriptor 4. Then one line goes to file descriptor 3:
//
//   exit=N signal=N cpu_ms=N rss_kb=N wall=0|1 answer=stdout|regular|missing|other
//   size=N disk_full=0|1 exec_errno=N
//
// As init of a PID namespace it cannot be signalled from inside the namespace, and as a
// non-dumpable process it cannot be traced or read through /proc; its end kills what is
// left in the namespace. The run gets a session keyring of its own, not the caller's.
// Given -n instead, it runs outside any sandbox (judge --no-sandbox), without the process
// limit, and kills the program's process group only.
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
#include <linux/keyctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int report_fd = 3;

struct Limits {
    double cpu = 0, wall = 0;
    long long procs = 0, file_size = 0, address_space = 0, stack = 0;
    const char *input = "/dev/null";
    const char *answer = nullptr;
    bool no_sandbox = false, keep = false;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: judge-box -t CPU -w WALL -p PROCS -f BYTES [-a BYTES] [-s BYTES]"
                         " [-i FILE] [-o FILE] [-k] [-n] -- PROGRAM [ARG...]\n");
    std::exit(2);
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "judge-box: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

double positive(const char *text)
{
    char *end;
    double v = std::strtod(text, &end);
    if (end == text || *end || !(v > 0) || v > 1e9)
        usage();
    return v;
}

long long count(const char *text)
{
    char *end;
    long long v = std::strtoll(text, &end, 10);
    if (end == text || *end || v <= 0)
        usage();
    return v;
}

// Reads the options; returns the index of PROGRAM in argv.
int read_options(int argc, char **argv, Limits &lim)
{
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i++) {
        const char *opt = argv[i];
        if (std::strcmp(opt, "-n") == 0 || std::strcmp(opt, "-k") == 0) {
            (opt[1] == 'n' ? lim.no_sandbox : lim.keep) = true;
            continue;
        }
        if (opt[0] != '-' || !opt[1] || opt[2] || i + 1 >= argc)
            usage();
        const char *v = argv[++i];
        switch (opt[1]) {
        case 't': lim.cpu = positive(v); break;
        case 'w': lim.wall = positive(v); break;
        case 'p': lim.procs = count(v); break;
        case 'f': lim.file_size = count(v); break;
        case 'a': lim.address_space = count(v); break;
        case 's': lim.stack = count(v); break;
        case 'i': lim.input = v; break;
        case 'o': lim.answer = v; break;
        default: usage();
        }
    }
    if (i + 1 >= argc || lim.cpu == 0 || lim.wall == 0 || lim.procs == 0 || lim.file_size == 0)
        usage();
    return i + 1;
}

// In the child, before PROGRAM starts: sends errno through the close-on-exec pipe.
[[noreturn]] void child_fail(int error_pipe)
{
    int e = errno;
    ssize_t sent = write(error_pipe, &e, sizeof e); // a failure here has nowhere to go
    (void)sent;
    _exit(127);
}

void set_limit(int resource, rlim_t soft, rlim_t hard, int error_pipe)
{
    struct rlimit r = {soft, hard};
    if (setrlimit(resource, &r) != 0)
        child_fail(error_pipe);
}

// In the child: the limits, the three standard streams and nothing else, then PROGRAM.
[[noreturn]] void start(const Limits &lim, char **program, int error_pipe)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (lim.no_sandbox)
        setpgid(0, 0);
    rlim_t cpu = (rlim_t)std::ceil(lim.cpu);
    set_limit(RLIMIT_CPU, cpu, cpu + 1, error_pipe);
    if (!lim.no_sandbox) // counted per user: outside a user namespace of its own, all of them
        set_limit(RLIMIT_NPROC, lim.procs, lim.procs, error_pipe);
    set_limit(RLIMIT_FSIZE, lim.file_size, lim.file_size, error_pipe);
    set_limit(RLIMIT_CORE, 0, 0, error_pipe);
    if (lim.address_space)
        set_limit(RLIMIT_AS, lim.address_space, lim.address_space, error_pipe);
    if (lim.stack)
        set_limit(RLIMIT_STACK, lim.stack, lim.stack, error_pipe);
    int in = open(lim.input, O_RDONLY);
    if (in < 0 || dup2(in, 0) < 0)
        child_fail(error_pipe);
    if (lim.answer) {
        int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0)
            child_fail(error_pipe);
    }
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        child_fail(error_pipe);
    unsetenv("PWD"); // set by bubblewrap: the environment is judge's alone
    execv(program[0], program);
    child_fail(error_pipe);
}

double now()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

// Waits for the program to end, reaping whatever else ends meanwhile (as init, every
// orphan of the run); returns false when WALL seconds passed first. SIGCHLD, in the set
// chld, is blocked.
bool wait_program(pid_t child, double wall, const sigset_t &chld, int &status)
{
    double deadline = now() + wall;
    for (;;) {
        pid_t pid;
        while ((pid = waitpid(-1, &status, WNOHANG)) > 0)
            if (pid == child)
                return true;
        double left = deadline - now();
        if (left <= 0)
            return false;
        struct timespec ts;
        ts.tv_sec = (time_t)left;
        ts.tv_nsec = (long)((left - (double)ts.tv_sec) * 1e9);
        sigtimedwait(&chld, nullptr, &ts);
    }
}

// Kills every process of the run, stopped or not, and reaps them all. As init, kill(-1)
// reaches every process of the namespace; each round kills what a fork of the last one
// might have started.
void kill_run(pid_t child, bool no_sandbox)
{
    if (no_sandbox) {
        kill(-child, SIGKILL);
        kill(child, SIGKILL);
        while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
        return;
    }
    for (;;) {
        kill(-1, SIGKILL);
        if (waitpid(-1, nullptr, 0) < 0 && errno == ECHILD)
            return;
    }
}

// Opens a file of the run directory for reading when it is a regular file (no link, no
// device, no pipe that might never end); returns -1 otherwise, with errno ENOENT when
// there is no such file.
int open_regular(const char *name)
{
    int fd = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Copies the open file from to the open file to, at most max bytes of it; returns the bytes
// copied, or -1.
long long copy(int from, int to, long long max)
{
    static char buf[1 << 16];
    long long size = 0;
    while (size < max) {
        ssize_t n = read(from, buf, (size_t)std::min<long long>((long long)sizeof buf, max - size));
        if (n <= 0)
            return n < 0 ? -1 : size;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(to, buf + done, (size_t)(n - done));
            if (w < 0)
                return -1;
            done += w;
        }
        size += n;
    }
    return size;
}

// Copies the answer file to standard output when it is a regular file; returns its kind.
const char *copy_answer(const char *answer, long long &size)
{
    int fd = open_regular(answer);
    if (fd < 0)
        return errno == ENOENT ? "missing" : "other";
    size = copy(fd, 1, LLONG_MAX); // at most the file size limit
    if (size < 0)
        fail("the answer's copy");
    close(fd);
    return "regular";
}

// Copies the regular files of the run directory into the directory open on descriptor 4,
// for judge --keep; what cannot be copied is left out. The copies take at most the room the
// run directory has, each file at least a block of it: sparse files, which take none there,
// are copied in full only within it.
void keep_run_directory()
{
    struct statvfs fs;
    long long room = statvfs(".", &fs) == 0 ? (long long)fs.f_blocks * (long long)fs.f_frsize : 0;
    DIR *dir = opendir(".");
    for (struct dirent *e; dir && room > 0 && (e = readdir(dir));) {
        int from = open_regular(e->d_name);
        if (from < 0)
            continue;
        int to = openat(4, e->d_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (to >= 0) {
            room -= std::max(copy(from, to, room), (long long)fs.f_frsize);
            close(to);
        }
        close(from);
    }
    if (dir)
        closedir(dir);
}

} // namespace

int main(int argc, char **argv)
{
    Limits lim;
    char **program = argv + read_options(argc, argv, lim);
    if (!lim.no_sandbox && getpid() != 1) {
        std::fprintf(stderr, "judge-box: not the init process of a PID namespace\n");
        return 2;
    }
    if (!lim.no_sandbox && prctl(PR_SET_DUMPABLE, 0) != 0)
        fail("prctl");
    // The run gets a session keyring of its own: the caller's, which it would inherit, holds
    // the caller's keys and would keep what the run adds. Where keyrings are missing or
    // forbidden (ENOSYS, EPERM), they are for the run too.
    if (!lim.no_sandbox && syscall(SYS_keyctl, KEYCTL_JOIN_SESSION_KEYRING, nullptr) < 0 &&
        errno != ENOSYS && errno != EPERM)
        fail("a session keyring of the run's own");
    struct stat st;
    if (fstat(report_fd, &st) != 0)
        fail("the report (file descriptor 3)");
    if (close_range(report_fd + (lim.keep ? 2 : 1), ~0U, 0) != 0)
        fail("close_range");

    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld, nullptr);

    int error_pipe[2];
    if (pipe2(error_pipe, O_CLOEXEC) != 0)
        fail("pipe");
    pid_t child = fork();
    if (child < 0)
        fail("fork");
    if (child == 0)
        start(lim, program, error_pipe[1]);
    close(error_pipe[1]);

    int status = 0;
    bool in_time = wait_program(child, lim.wall, chld, status);
    kill_run(child, lim.no_sandbox);
    if (!lim.no_sandbox)
        prctl(PR_SET_DUMPABLE, 1);

    int exec_errno = 0;
    if (read(error_pipe[0], &exec_errno, sizeof exec_errno) != (ssize_t)sizeof exec_errno)
        exec_errno = 0;
    struct rusage ru;
    getrusage(RUSAGE_CHILDREN, &ru);
    long long cpu_ms = (long long)ru.ru_utime.tv_sec * 1000 + ru.ru_utime.tv_usec / 1000 +
                       (long long)ru.ru_stime.tv_sec * 1000 + ru.ru_stime.tv_usec / 1000;

    long long size = 0;
    const char *answer = "stdout";
    if (lim.answer)
        answer = copy_answer(lim.answer, size);
    else if (fstat(1, &st) == 0)
        size = st.st_size;
    if (lim.keep)
        keep_run_directory();
    struct statvfs fs;
    bool disk_full = !lim.no_sandbox && statvfs(".", &fs) == 0 && fs.f_bavail == 0;

    char line[256];
    int len = std::snprintf(line, sizeof line,
                            "exit=%d signal=%d cpu_ms=%lld rss_kb=%ld wall=%d answer=%s size=%lld"
                            " disk_full=%d exec_errno=%d\n",
                            in_time && WIFEXITED(status) ? WEXITSTATUS(status) : 0,
                            in_time && WIFSIGNALED(status) ? WTERMSIG(status) : 0, cpu_ms,
                            ru.ru_maxrss, in_time ? 0 : 1, answer, size, disk_full ? 1 : 0,
                            exec_errno);
    if (write(report_fd, line, (size_t)len) != len)
        fail("the report");
    return 0;
}
