// The seccomp filter of every run of a box, built once at judge-box's start.
#pragma once

#include "box_options.h"

#include <linux/filter.h>
#include <vector>

namespace judge::box {

// Always refused (EPERM): keys, System V IPC and POSIX message queues (the box's IPC
// namespace outlives a run), tracing, mounts, namespaces (clone with CLONE_NEW*; clone3,
// whose flags it cannot read, is ENOSYS, and glibc falls back to clone), io_uring (its
// operations pass the filter), changes of the CPU affinity (a run stays on its worker's
// core), another process's resource limits (prlimit of judge-box, which runs as the same
// user) and the administrator's calls. A solution's run without a cgroup is one process:
// fork, vfork and clone without CLONE_THREAD kill it with SIGSYS, and memfd_create is
// refused (its memory would pass the address-space limit).
std::vector<sock_filter> build_filter(const Options &opt);

} // namespace judge::box
