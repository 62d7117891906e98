// The seccomp filters of a box: the box's own, which judge-box loads once as its start ends
// and every run inherits, and a run's, which a run's program adds where a run must be one
// process. Both built once at judge-box's start.
#pragma once

#include "box_options.h"

#include <linux/filter.h>
#include <vector>

namespace judge::box {

// The box's, for judge-box and every process of every run: refused (EPERM) are keys,
// System V IPC and POSIX message queues (the box's IPC namespace outlives a run), tracing,
// the mounts and namespaces judge-box does not make (pivot_root, chroot, fspick, open_tree,
// unshare, setns, clone with any CLONE_NEW* but CLONE_NEWPID; clone3, whose flags it cannot
// read, is ENOSYS, and glibc falls back to clone), io_uring
// (its operations pass the filter), changes of the CPU affinity (a run stays on its
// worker's core), another process's resource limits (prlimit of judge-box, which runs as
// the same user) and the administrator's calls.
//
// In a sandbox judge-box itself makes each run's directory (fsopen, fsmount, mount_setattr),
// its init's PID namespace (clone) and its /proc and covers (mount, move_mount), and
// unmounts them after the run (umount2), which this filter therefore lets by: the kernel
// refuses them to a run, which holds no
// capability in the sandbox's user namespace (its sets emptied at its start, the bounding
// set at judge-box's, no_new_privs) and can make no other user namespace (CLONE_NEWUSER,
// unshare and setns refused here). Without a sandbox judge-box mounts nothing, and they are
// refused here too.
std::vector<sock_filter> box_filter(const Options &opt);

// A run's, where a solution's run has no cgroup and so must be one process: fork, vfork and
// clone without CLONE_THREAD kill it with SIGSYS, and memfd_create is refused (its memory
// would pass the address-space limit). Empty where a run needs none (a build's, or one
// with a cgroup), and loads nothing then.
std::vector<sock_filter> run_filter(const Options &opt);

} // namespace judge::box
