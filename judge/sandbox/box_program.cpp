// A run's program started (box_program.h).
#include "box_program.h"

#include "box_fault.h"
#include "judge_limits.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <linux/capability.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace judge::box {

namespace {

// A resource limit, soft and hard; CPU time's hard limit a second above the soft one.
void set_limit(int resource, rlim_t value, int error_pipe)
{
    struct rlimit r = {value, value};
    if (resource == RLIMIT_CPU)
        r.rlim_max = value + 1; // SIGXCPU first, SIGKILL a second later
    if (setrlimit(resource, &r) != 0)
        child_fail(error_pipe);
}

// The capabilities judge-box holds, all of them.
void drop_own_capabilities(int error_pipe)
{
    struct __user_cap_header_struct head = {_LINUX_CAPABILITY_VERSION_3, 0};
    struct __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capset, &head, data) != 0)
        child_fail(error_pipe);
}

} // namespace

[[noreturn]] void child_fail(int error_pipe)
{
    int e = errno;
    ssize_t sent = write(error_pipe, &e, sizeof e); // a failure here has nowhere to go
    (void)sent;
    _exit(127);
}

void drop_bounding_capabilities()
{
    if (prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0)
        fail("clearing the ambient capabilities");
    for (int cap = 0; prctl(PR_CAPBSET_READ, cap, 0, 0, 0) >= 0; cap++)
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            fail("dropping the bounding set of capabilities");
}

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
    if (!opt.plain_dir)
        drop_own_capabilities(s.error_pipe);
    // no_new_privs and the box's filter are judge-box's own, inherited (box.cpp).
    struct sock_fprog prog = {s.filter_length, const_cast<sock_filter *>(s.filter)};
    if (s.filter_length > 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) != 0)
        child_fail(s.error_pipe);
    execve(opt.program[0], opt.program, opt.env.data());
    child_fail(s.error_pipe);
}

std::vector<char *> program_environment(const Options &opt)
{
    std::vector<char *> env;
    for (char **e = environ; *e; e++)
        if (std::strncmp(*e, "PWD=", 4) != 0 && !(opt.build && std::strncmp(*e, "TMPDIR=", 7) == 0))
            env.push_back(*e);
    if (opt.build) {
        std::string tmp = "TMPDIR=" + (opt.plain_dir ? std::string(opt.plain_dir) + "/.tmp"
                                                     : std::string("/box/.tmp"));
        env.push_back(strdup(tmp.c_str())); // for judge-box's life
    }
    env.push_back(nullptr);
    return env;
}

pid_t spawn_program(const Options &opt, const Start &s)
{
    struct Spawn {
        const Options *opt;
        const Start *s;
    } spawn = {&opt, &s};
    // One run at a time, and its child's stack is needed only until its exec.
    alignas(16) static char stack[64 << 10];
    return clone(
        [](void *arg) -> int {
            const Spawn *p = static_cast<const Spawn *>(arg);
            start_program(*p->opt, *p->s);
        },
        stack + sizeof stack, CLONE_VM | CLONE_VFORK | SIGCHLD, &spawn);
}

} // namespace judge::box
