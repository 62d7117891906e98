// The seccomp filter of every run (box_filter.h), compiled by libseccomp into BPF.
#include "box_filter.h"

#include "box_fault.h"

#include <cerrno>
#include <sched.h>
#include <seccomp.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace judge::box {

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

} // namespace judge::box
