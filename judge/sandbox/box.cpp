// judge-box: the init process of a Box's sandbox (sandbox.h), which runs one program again
// and again, one run per request that judge sends over the socket on file descriptor 3
// (its command line: box_options.h).
//
// A run: a fresh tmpfs at /box of the run's room (in DIR without a sandbox, emptied), the
// run's input and files copied into it, the links to the program's files made
// (box_directory.h), then, on judge's go, PROGRAM started with its limits and seccomp filters
// (box_program.h, box_filter.h), its standard output and error pipes whose read ends judge
// drains. When PROGRAM ends or the wall-clock limit passes, every process of the run is
// killed and reaped (box_wait.h); then the answer file and the collected files go to judge
// as descriptors, the run directory is closed, the report follows, and the run's mounts are
// removed. In a sandbox each run has a PID namespace and a /proc of its own, under an init
// of its own (box_init.h), so that nothing of an earlier run is in sight. Costs per run: a
// fork that clones a PID namespace (the run's init), a clone that shares the init's memory
// until PROGRAM's exec (box_program.h: spawn_program), the exec, the mounts of /box, /proc
// and /proc's covers (one call each) in judge-box's own mount namespace, which the init
// shares, and their two unmounts once judge has the report (a mount namespace of the run's
// own would copy every mount of the sandbox and end them all again); a few messages; and
// no seccomp filter to load where a run needs none beyond the box's, which judge-box loads
// once (box_filter.h).
//
// As init it cannot be signalled from inside, and non-dumpable it cannot be traced or read
// through /proc. Its own failures go to judge as one fault message, then it exits 2
// (box_fault.h).
#include "box_cpu_wait.h"
#include "box_directory.h"
#include "box_fault.h"
#include "box_filter.h"
#include "box_init.h"
#include "box_options.h"
#include "box_program.h"
#include "box_wait.h"
#include "box_wire.h"
#include "clock.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/keyctl.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace judge;
using namespace judge::box;

// A request of judge's: the run, the names of its input and answer, its files' names.
struct Request {
    wire::Run run;
    std::string input_name, answer_name;
    std::vector<std::string> names;
};

Request read_request(const wire::Message &request)
{
    Request r;
    wire::Reader reader{request.body};
    reader.bytes(&r.run, sizeof r.run);
    r.input_name = reader.string();
    r.answer_name = reader.string();
    for (int i = 0; i < r.run.file_count && reader.ok; i++)
        r.names.push_back(reader.string());
    size_t wanted =
        (r.run.has_input ? 1 : 0) + r.names.size() + (r.run.interactive ? 2 : 0);
    if (!reader.ok || request.fds.size() != wanted) {
        errno = EPROTO;
        fail("a malformed request");
    }
    return r;
}

// Fills the run directory: the input (or, on standard input, an unlinked copy of it that
// s.in reads), the files, the links to the program's files and a build's TMPDIR; then
// closes judge's files, which are copied. input gets the staged input, kept open to tell
// at the run's end whether the run read it, or -1. Returns how many of the request's
// descriptors were judge's files (the interactive pipes follow them).
size_t stage_files(const Options &opt, const wire::Message &request, const Request &r,
                   Start &s, int &input)
{
    size_t next_fd = 0;
    input = -1;
    if (r.run.has_input) {
        int in = request.fds[next_fd++];
        input = stage(s.dir, r.run.input_on_stdin ? ".input" : r.input_name, in);
        if (r.run.input_on_stdin) {
            s.in = openat(s.dir, ".input", O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (s.in < 0 || unlinkat(s.dir, ".input", 0) != 0)
                fail("the run's standard input");
        }
    }
    for (const std::string &name : r.names)
        close(stage(s.dir, name, request.fds[next_fd++]));
    link_program(opt, s.dir, r.answer_name);
    if (opt.build && mkdirat(s.dir, ".tmp", 0755) != 0)
        fail("making the run's TMPDIR");
    // No file of judge's stays open here but the interactive pipes, which are the run's.
    for (size_t i = 0; i < next_fd; i++)
        close(request.fds[i]);
    return next_fd;
}

// The program's standard streams (in s): its input, /dev/null without one, or the
// interactive pipes; pipes for its output and error, whose read ends go to judge with the
// ready message. Returns the read end of the pipe that tells a failed start's errno.
int open_streams(wire::Message &request, const wire::Run &run, size_t next_fd, Start &s)
{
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
    return error_pipe[0];
}

long long cpu_ms_of(const struct rusage &ru)
{
    return (long long)(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000 +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000;
}

// The run itself, when judge says go (else, when it says otherwise, none): started, waited
// for, killed and reaped, and how it ended, measured. Closes the program's ends of its
// streams and the error pipe's read end.
wire::Ended run_program(const Options &opt, bool go, Start s, int error_pipe, int chld)
{
    wire::Ended ended = {};
    struct rusage before, after, ru = {};
    getrusage(RUSAGE_CHILDREN, &before);
    int status_pipe[2], started_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC | O_NONBLOCK) != 0 || pipe2(started_pipe, O_CLOEXEC) != 0)
        fail("pipe");
    s.started = started_pipe[1];
    pid_t child = go ? start_run(opt, s, status_pipe[1]) : 0;
    if (child < 0)
        fail("starting the run");
    for (int fd : {s.in, s.out, s.err, s.error_pipe, status_pipe[1], started_pipe[1]})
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
    if (go) {
        wait_program(opt, child, *s.run, chld, status_pipe[0], ended, ru);
        ended.wall_ms = (long long)((monotonic_seconds() - started) * 1000);
        if (ended.wall_exceeded)
            ended.wait_ms = run_wait_ms(opt, child);
        kill_run(opt, child, !ended.wall_exceeded && !ended.stopped, ru);
    }
    if (read(error_pipe, &ended.exec_errno, sizeof ended.exec_errno) !=
        (ssize_t)sizeof ended.exec_errno)
        ended.exec_errno = 0;
    close(error_pipe);
    close(status_pipe[0]);
    getrusage(RUSAGE_CHILDREN, &after);
    ended.cpu_ms = cpu_ms_of(after) - cpu_ms_of(before);
    ended.maxrss_kb = ru.ru_maxrss;
    ended.process_refused = ended.signal == SIGSYS && !opt.build && !opt.cgroups;
    return ended;
}

// The run directory made read-only to the run, its files in: the staged input, kept to tell
// whether the run read it, is held read-only from here (a mount with a writer stays writable).
void make_read_only(const Request &r, const Start &s, int &input)
{
    if (input >= 0) {
        int held = r.run.input_on_stdin ? fcntl(s.in, F_DUPFD_CLOEXEC, 0)
                                        : open_beneath(s.dir, r.input_name, O_RDONLY);
        close(input);
        input = held;
    }
    struct mount_attr attr = {};
    attr.attr_set = MOUNT_ATTR_RDONLY;
    if (mount_setattr(s.mount, "", AT_EMPTY_PATH, &attr, sizeof attr) != 0)
        fail("making the run directory read-only");
}

// The box's seccomp filter loaded into judge-box, under no_new_privs: both hold for judge-box
// and are inherited by every process of every run.
void load_box_filter(const Options &opt)
{
    std::vector<sock_filter> filter = box_filter(opt);
    struct sock_fprog prog = {(unsigned short)filter.size(), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) != 0)
        fail("loading the seccomp filter");
}

// One run, from judge's request to the report.
void serve(const Options &opt, wire::Message &request, int chld,
           const std::vector<sock_filter> &filter)
{
    Request r = read_request(request);
    Start s;
    s.dir = make_run_directory(opt, r.run, s.mount);
    s.run = &r.run;
    s.filter = filter.data();
    s.filter_length = (unsigned short)filter.size();
    int input;
    size_t next_fd = stage_files(opt, request, r, s, input);
    bool watched = input >= 0 && watch_reads(input, s.dir);
    int error_pipe = open_streams(request, r.run, next_fd, s);
    if (r.run.read_only && s.mount >= 0)
        make_read_only(r, s, input);

    wire::Message go;
    int got = wire::receive(sock, go);
    wire::close_all(go.fds);
    if (got <= 0)
        std::exit(0);
    wire::Ended ended = run_program(opt, go.kind == wire::go, s, error_pipe, chld);
    struct statvfs fs;
    ended.room_full = !opt.plain_dir && fstatvfs(s.dir, &fs) == 0 &&
                      (fs.f_bavail == 0 || fs.f_favail == 0);
    ended.input_unread = watched && !was_read(input);
    if (input >= 0)
        close(input);
    std::vector<int> answer = open_answer(s.dir, r.answer_name, r.run.interactive, ended.answer);
    if (r.run.collect)
        collect(s.dir);
    remove_run_directory(opt, s.dir, s.mount);
    std::string body;
    wire::put_bytes(body, &ended, sizeof ended);
    if (!wire::send(sock, wire::report, body, answer))
        fail("sending the report");
    wire::close_all(answer);
    if (!opt.plain_dir)
        remove_run_mounts(opt);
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
    // Every mount of the box's namespace private, once: the mounts of each run (/proc, its
    // covers, /box) then reach no other namespace, the host's among them.
    if (!opt.plain_dir) {
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            fail("making the box's mounts private");
        drop_bounding_capabilities();
        prepare_runs(opt);
    }
    opt.env = program_environment(opt);
    sigset_t chld_set;
    sigemptyset(&chld_set);
    sigaddset(&chld_set, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld_set, nullptr);
    int chld = signalfd(-1, &chld_set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (chld < 0)
        fail("signalfd");
    // The box's filter is judge-box's own from here on, and every run's; each run's program
    // adds the run's, where there is one.
    std::vector<sock_filter> filter = run_filter(opt);
    load_box_filter(opt);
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
