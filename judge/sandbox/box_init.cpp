// A run's init and start (box_init.h).
#include "box_init.h"

#include "box_fault.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace judge::box {

namespace {

// What a run's /proc would tell about the machine's other users: the keys and key quotas
// of its user, which every process of that user shares (other runs among them), and the
// kernel's timers, where any user may read them. Not among them: /proc/locks, which lists
// only the locks of the processes of its own PID namespace (the run's), and /proc/sysvipc,
// which shows the objects of the reader's IPC namespace, the box's own, where no run can
// make one (box_filter.h).
const char *const hidden_proc_files[] = {"/proc/key-users", "/proc/keys", "/proc/timer_list",
                                         "/proc/sched_debug"};

// Covers a file of /proc with a bind of /dev/null, left read-write: the sandbox's /dev/null
// is the host's, bound read-write (bwrap.cpp), so a cover that is that same file lets the
// run do nothing it cannot do at /dev/null itself, and a read-only remount would only cost a
// second call.
bool hide(const char *path)
{
    return mount("/dev/null", path, nullptr, MS_BIND, nullptr) == 0;
}

// The init process of a run's own PID namespace (in a sandbox): a /proc of this namespace
// over judge-box's, so that no PID, no /proc/1 and no count of an earlier run is in sight,
// and the run directory at /box, both in judge-box's mount namespace, which it shares
// (remove_run_mounts ends them); then the program as its first child. It reaps every
// orphan of the run until the program ends, then sends the program's wait status and
// exits, and the kernel kills and reaps whatever the run left. Signals from the run cannot
// reach it.
[[noreturn]] void run_init(const Options &opt, const Start &s, int status_pipe)
{
    if (mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        child_fail(s.error_pipe);
    for (const char *path : opt.hidden)
        if (!hide(path))
            child_fail(s.error_pipe);
    if (move_mount(s.mount, "", AT_FDCWD, "/box", MOVE_MOUNT_F_EMPTY_PATH) != 0)
        child_fail(s.error_pipe);
    pid_t program = spawn_program(opt, s);
    if (program < 0)
        child_fail(s.error_pipe);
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

} // namespace

void prepare_runs(Options &opt)
{
    struct stat proc, box;
    if (stat("/proc", &proc) != 0 || stat("/box", &box) != 0)
        fail("reading /proc and /box");
    opt.own_proc = proc.st_dev;
    opt.own_box = box.st_dev;
    // A file only its owner, root, may read needs no cover: no run is root (judge runs its
    // sandboxes as nobody when it is) or holds a capability.
    for (const char *path : hidden_proc_files) {
        struct stat st;
        if (lstat(path, &st) == 0) {
            if (st.st_mode & S_IROTH)
                opt.hidden.push_back(path);
        } else if (errno != ENOENT) {
            fail(std::string("reading ") + path);
        }
    }
}

void remove_run_mounts(const Options &opt)
{
    // What a run's init mounted, whether or not its run started; each mount once, whatever
    // a failed run left.
    for (auto [path, own] : {std::pair{"/proc", opt.own_proc}, std::pair{"/box", opt.own_box}}) {
        struct stat st;
        if (stat(path, &st) != 0)
            fail(std::string("reading ") + path);
        if (st.st_dev != own && umount2(path, MNT_DETACH) != 0)
            fail(std::string("unmounting the run's ") + path);
    }
}

pid_t start_run(const Options &opt, const Start &s, int status_pipe)
{
    if (opt.plain_dir)
        return spawn_program(opt, s);
    // The init shares judge-box's memory (CLONE_VM), which is neither copied nor torn down
    // a run: it runs beside judge-box on a stack of its own, from what judge-box keeps
    // unchanged until the run ends (opt, s), and writes no memory but its stack and errno,
    // which judge-box reads only after its own failed calls, and those come after the run's
    // start, when the init writes no errno until it exits (its wait() succeeds).
    struct Init {
        const Options *opt;
        const Start *s;
        int status_pipe;
    };
    static Init init;
    alignas(16) static char stack[64 << 10];
    init = {&opt, &s, status_pipe};
    return clone(
        [](void *arg) -> int {
            const Init *p = static_cast<const Init *>(arg);
            run_init(*p->opt, *p->s, p->status_pipe);
        },
        stack + sizeof stack, CLONE_VM | CLONE_NEWPID | SIGCHLD, &init);
}

} // namespace judge::box
