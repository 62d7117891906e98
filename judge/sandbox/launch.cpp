/*
 * Starts a box's process and ends it. launch prepares arguments, environment and descriptors
 * before the fork, so that the child only has to enter its cgroups, put descriptors in place, drop
 * root and exec; the parent then waits for judge-box's hello. Once the parent holds the socket and
 * message pipe, failures go through end_box, which also ends a running box and leaves the Instance
 * marked dead.
 */
#include "launch.h"

#include "box_wire.h"
#include "bwrap.h"
#include "registry.h"
#include "text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace judge {

namespace {

constexpr uid_t nobody = 65534;

// The result points into the strings, which must stay alive and unchanged until execve; the final
// null ends the list.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> p;
    for (std::string &s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// The last line bubblewrap or judge-box wrote before failing.
std::string last_message(int fd)
{
    // Reads until every write end is closed, so launch calls this only after closing its own copy
    // and killing the child. "a\nb\n\n" gives "b".
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, (size_t)n);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// Takes over fd: the original is closed, and the duplicate, at floor or higher, closes on exec.
int above_standard(int fd, int floor = 10)
{
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, floor);
    close(fd);
    return moved;
}

} // namespace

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
    // Stays empty for a sandbox, so bubblewrap itself starts with no environment.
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
        // "0" stands for the writing process. This comes before the dup2 calls, since these
        // descriptors were not moved above the floor and could be overwritten, and before root is
        // dropped.
        for (int fd : procs)
            ok = ok && write(fd, "0", 1) == 1;
        // dup2 leaves its copy open across exec, while the originals close there.
        ok = ok && dup2(null, 0) == 0 && dup2(err, 1) == 1 && dup2(err, 2) == 2 &&
             dup2(child_sock, 3) == 3 && dup2(box_fd, 5) == 5;
        for (size_t i = 0; ok && i < staged.files.size(); i++)
            ok = dup2(staged.files[i].second, first_staged_fd + (int)i) >= 0;
        // Groups go first and the user last, because without root the process could no longer
        // change its groups.
        if (ok && as_root)
            ok = setgroups(0, nullptr) == 0 && setresgid(nobody, nobody, nobody) == 0 &&
                 setresuid(nobody, nobody, nobody) == 0;
        if (ok)
            execve(argv[0], argv.data(), envp.data());
        // Once descriptor 2 is the message pipe, this text reaches the parent, where last_message
        // puts it in the error.
        const char *text = "judge: the sandbox's start failed (cpu, cgroup or user)\n";
        ssize_t n = write(2, text, std::strlen(text));
        (void)n;
        // Unlike exit, this runs no handlers and flushes no buffers inherited from the parent.
        _exit(127);
    }
    // Copies left open here would hide the child's end: neither the socket nor the pipe would
    // report that the other side is gone.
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
    // A box that cannot be registered, stays silent for 30 seconds, hangs up or sends anything but
    // hello has failed to start.
    if (s.slot < 0 || poll(&p, 1, 30000) != 1 || wire::receive(s.sock, hello) != 1 ||
        hello.kind != wire::hello) {
        wire::close_all(hello.fds);
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        // Already reaped, so end_box must not signal or wait for this pid, which the system may
        // reuse.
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

// Unregisters the box while its pid is still its own, then kills and reaps it. The descriptors and
// pid become -1, so a second call closes and kills nothing again.
void end_box(Instance &s)
{
    unregister_box(s.slot);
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

} // namespace judge
