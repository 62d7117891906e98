// The seccomp filters of a box (box_filter.h), compiled by libseccomp into BPF.
#include "box_filter.h"

#include "box_fault.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <seccomp.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace judge::box {

namespace {

// A filter that allows every system call but those given.
class Rules {
public:
    Rules() : ctx(seccomp_init(SCMP_ACT_ALLOW))
    {
        if (!ctx)
            fail("seccomp_init");
        // A binary tree of the system calls' numbers, not a list: the kernel runs the filter
        // at every system call it does not know to be allowed, and for each number when the
        // filter is loaded.
        check(seccomp_attr_set(ctx, SCMP_FLTATR_CTL_OPTIMIZE, 2), "seccomp_attr_set");
    }
    ~Rules() { seccomp_release(ctx); }
    Rules(const Rules &) = delete;
    Rules &operator=(const Rules &) = delete;

    void add(uint32_t action, const char *name, unsigned count = 0,
             const scmp_arg_cmp *args = nullptr)
    {
        int nr = seccomp_syscall_resolve_name(name);
        if (nr == __NR_SCMP_ERROR)
            return; // not on this architecture
        check(seccomp_rule_add_array(ctx, action, nr, count, args),
              std::string("seccomp rule for ") + name);
    }

    std::vector<sock_filter> exported()
    {
        int fd = memfd_create("filter", MFD_CLOEXEC);
        if (fd < 0)
            fail("memfd_create");
        check(seccomp_export_bpf(ctx, fd), "seccomp_export_bpf");
        off_t size = lseek(fd, 0, SEEK_CUR);
        std::vector<sock_filter> filter((size_t)size / sizeof(sock_filter));
        if (size <= 0 || pread(fd, filter.data(), (size_t)size, 0) != size)
            fail("reading the seccomp filter");
        close(fd);
        return filter;
    }

private:
    static void check(int r, const std::string &what)
    {
        if (r != 0) {
            errno = -r;
            fail(what);
        }
    }
    scmp_filter_ctx ctx;
};

// What judge-box does in a sandbox for each run (box_filter.h).
const char *const run_mounts[] = {"mount", "umount2", "fsopen", "fsmount", "move_mount",
                                  "mount_setattr"};

bool made_by_the_box(const Options &opt, const char *name)
{
    if (opt.plain_dir)
        return false;
    for (const char *m : run_mounts)
        if (std::strcmp(m, name) == 0)
            return true;
    return false;
}

} // namespace

std::vector<sock_filter> box_filter(const Options &opt)
{
    Rules rules;
    static const char *const refused[] = {
        "keyctl", "add_key", "request_key", "shmget", "msgget", "semget", "mq_open", "ptrace",
        "process_vm_readv", "process_vm_writev", "mount", "umount2", "pivot_root", "chroot",
        "unshare", "setns", "fsopen", "fsmount", "fspick", "move_mount", "open_tree",
        "mount_setattr", "bpf", "perf_event_open", "userfaultfd", "io_uring_setup",
        "io_uring_enter", "io_uring_register", "sched_setaffinity", "quotactl", "swapon",
        "swapoff", "reboot", "kexec_load", "kexec_file_load", "init_module", "finit_module",
        "delete_module", "acct", "name_to_handle_at", "open_by_handle_at", "lookup_dcookie"};
    for (const char *name : refused)
        if (!made_by_the_box(opt, name))
            rules.add(SCMP_ACT_ERRNO(EPERM), name);
    rules.add(SCMP_ACT_ERRNO(ENOSYS), "clone3");
    scmp_arg_cmp other = SCMP_A0(SCMP_CMP_NE, 0, 0);
    rules.add(SCMP_ACT_ERRNO(EPERM), "prlimit64", 1, &other);
    unsigned long new_namespaces[] = {CLONE_NEWUTS, CLONE_NEWIPC, CLONE_NEWUSER, CLONE_NEWNET,
                                      CLONE_NEWCGROUP, CLONE_NEWNS, CLONE_NEWPID};
    for (unsigned long flag : new_namespaces) {
        if (!opt.plain_dir && flag == CLONE_NEWPID)
            continue; // a run's init (box_init.h)
        scmp_arg_cmp has = SCMP_A0(SCMP_CMP_MASKED_EQ, flag, flag);
        rules.add(SCMP_ACT_ERRNO(EPERM), "clone", 1, &has);
    }
    return rules.exported();
}

std::vector<sock_filter> run_filter(const Options &opt)
{
    if (opt.build || opt.cgroups)
        return {};
    Rules rules;
    rules.add(SCMP_ACT_KILL_PROCESS, "fork");
    rules.add(SCMP_ACT_KILL_PROCESS, "vfork");
    scmp_arg_cmp process = SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0);
    rules.add(SCMP_ACT_KILL_PROCESS, "clone", 1, &process);
    rules.add(SCMP_ACT_ERRNO(EPERM), "memfd_create");
    return rules.exported();
}

} // namespace judge::box
