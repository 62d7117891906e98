#include "host.h"

#include "clock.h"
#include "fault.h"
#include "feedback.h"
#include "files.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sched.h>
#include <set>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// An address sanitizer's shadow memory takes terabytes of address space: in a build under
// it (whose default-validator is built under it too), validators get no address-space limit.
#if defined(__SANITIZE_ADDRESS__)
#define KIT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIT_ADDRESS_SANITIZER 1
#endif
#endif

namespace judge {

namespace {

std::mutex running_lock;
std::set<int> running;  // process groups

void limit(int resource, long long value)
{
    struct rlimit r = {(rlim_t)value, (rlim_t)value};
    setrlimit(resource, &r);
}

// What the validator's process does between its start and its exec, prepared beforehand:
// it shares judge's memory until the exec (judge's thread waits), so it only makes system
// calls, on a stack of its own.
struct Child {
    char **argv;
    const char *cwd;
    int in, out, err;
    const HostLimits *limits;
};

int start_child(void *arg)
{
    const Child &c = *static_cast<const Child *>(arg);
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
#ifndef KIT_ADDRESS_SANITIZER
    limit(RLIMIT_AS, c.limits->memory_bytes);
#endif
    limit(RLIMIT_FSIZE, c.limits->file_bytes);
    limit(RLIMIT_CORE, 0);
    if (dup2(c.in, 0) < 0 || dup2(c.out, 1) < 0 || dup2(c.err, 2) < 0 || chdir(c.cwd) != 0)
        _exit(127);
    closefrom(3);
    execv(c.argv[0], c.argv);
    _exit(127);
}

// The stack of the validators this thread starts, one at a time (CLONE_VFORK), kept from
// its first start to the thread's end: no mapping made, faulted in and unmapped a test.
struct ChildStack {
    static constexpr size_t bytes = 64 << 10;
    char *base = nullptr;
    ~ChildStack()
    {
        if (base)
            munmap(base, bytes);
    }
};
thread_local ChildStack child_stack;

} // namespace

// The validator starts as posix_spawn starts a program (clone with CLONE_VM and
// CLONE_VFORK): judge's memory is neither copied nor torn down, which a fork of judge, a
// large threaded process, would do for every test.
HostProcess start_host(const std::vector<std::string> &argv, const std::string &cwd,
                       int stdin_fd, int stdout_fd, int stderr_fd, const HostLimits &limits)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    Child child = {args.data(), cwd.c_str(), stdin_fd, stdout_fd, stderr_fd, &limits};
    if (!child_stack.base) {
        void *base = mmap(nullptr, ChildStack::bytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (base == MAP_FAILED)
            fault(std::string("cannot start a validator: ") + std::strerror(errno));
        child_stack.base = static_cast<char *>(base);
    }
    HostProcess p;
    std::lock_guard<std::mutex> hold(running_lock);
    p.pid = clone(start_child, child_stack.base + ChildStack::bytes,
                  CLONE_VM | CLONE_VFORK | CLONE_PIDFD | SIGCHLD, &child, &p.pidfd);
    if (p.pid < 0)
        fault(std::string("cannot start a validator: ") + std::strerror(errno));
    running.insert(p.pid); // its process group, made before its exec
    p.deadline_ms = monotonic_ms() + (long long)(limits.wall_seconds * 1000);
    return p;
}

HostEnd wait_host(HostProcess &p)
{
    HostEnd end;
    for (;;) {
        long long left = p.deadline_ms - monotonic_ms();
        if (left <= 0) {
            end.timed_out = true;
            kill(-p.pid, SIGKILL);
            break;
        }
        struct pollfd fd = {p.pidfd, POLLIN, 0};
        if (poll(&fd, 1, (int)std::min<long long>(left, 1000)) > 0)
            break;
    }
    int status = 0;
    while (waitpid(p.pid, &status, 0) < 0 && errno == EINTR) {
    }
    kill(-p.pid, SIGKILL); // what it left behind
    {
        std::lock_guard<std::mutex> hold(running_lock);
        running.erase(p.pid);
    }
    close(p.pidfd);
    if (!end.timed_out) {
        end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return end;
}

HostEnd run_host(const std::vector<std::string> &argv, const std::string &cwd,
                 const std::string &in_path, const std::string &out_path,
                 const HostLimits &limits)
{
    int in = open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
    // Cut to what the program wrote once it ended, not emptied as it is opened (files.h).
    int out = open(out_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (in < 0 || out < 0)
        fault("cannot open " + (in < 0 ? in_path : out_path) + ": " + std::strerror(errno));
    HostProcess p = start_host(argv, cwd, in, out, out, limits);
    close(in);
    HostEnd end = wait_host(p);
    end_at_offset(out, out_path);
    char head[4096];
    ssize_t n = pread(out, head, sizeof head, 0);
    end.printed = first_line_of(std::string_view(head, n > 0 ? (size_t)n : 0));
    close(out);
    return end;
}

void kill_host_programs()
{
    std::lock_guard<std::mutex> hold(running_lock);
    for (int pgid : running)
        kill(-pgid, SIGKILL);
}

} // namespace judge
