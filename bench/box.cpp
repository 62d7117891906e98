// box-bench [RUNS]: what the sandbox costs judge per test. Times RUNS runs of /bin/true in
// one Box (sandbox.h; as root, as the user nobody, in a cgroup where judge may make one)
// and RUNS bare starts of bubblewrap running true, and prints the mean of each in ms.
// A benchmark, not a test: judge-box is found beside this program.
#include "sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

// One bare bubblewrap start with the system bound, as the box's user.
bool bare_bwrap()
{
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                               setresuid(65534, 65534, 65534) != 0))
            _exit(127);
        execl("/usr/bin/bwrap", "bwrap", "--unshare-all", "--unshare-user", "--die-with-parent",
              "--new-session", "--as-pid-1", "--ro-bind", "/usr", "/usr", "--symlink",
              "usr/lib", "/lib", "--symlink", "usr/lib64", "/lib64", "--symlink", "usr/bin",
              "/bin", "--proc", "/proc", "/usr/bin/true", (char *)nullptr);
        _exit(127);
    }
    int status;
    return pid > 0 && waitpid(pid, &status, 0) == pid && status == 0;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: box-bench [RUNS]\n");
        return 2;
    }
    judge::BoxConfig config;
    config.command = {"/bin/true"};
    std::string error;
    double t0 = now();
    std::unique_ptr<judge::Box> box = judge::Box::start(config, error);
    double t1 = now();
    if (!box) {
        std::fprintf(stderr, "box-bench: %s\n", error.c_str());
        return 2;
    }
    judge::RunRequest request;
    for (int i = 0; i < runs; i++) {
        judge::RunReport r = box->run(request);
        if (!r.ok || r.exit_status != 0) {
            std::fprintf(stderr, "box-bench: a run failed: %s\n", r.error.c_str());
            return 2;
        }
    }
    double t2 = now();
    for (int i = 0; i < runs; i++)
        if (!bare_bwrap()) {
            std::fprintf(stderr, "box-bench: bwrap failed\n");
            return 2;
        }
    double t3 = now();
    judge::Accounting a = judge::Box::accounting();
    const char *cgroups = !a.cgroups ? "none" : a.cgroup_version == 1 ? "v1" : "v2";
    std::printf("as %s, cgroups %s: box start %.2f ms, per run %.3f ms; bare bwrap start %.3f ms\n",
                a.user.c_str(), cgroups, (t1 - t0) * 1000, (t2 - t1) * 1000 / runs,
                (t3 - t2) * 1000 / runs);
    return 0;
}
