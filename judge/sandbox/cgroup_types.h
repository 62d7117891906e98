// What the cgroup layer speaks in (see cgroup.h), shared by its two implementations and the
// files they share: where judge makes its cgroups, the cgroup of one box with its files kept
// open, and what a run used.
#pragma once

#include <string>
#include <vector>

namespace judge::cgroup {

struct Place {
    int version = 0;                  // 0: no cgroups
    std::vector<std::string> parents; // v2: one directory; v1: memory, pids, cpuacct
    std::string why_none;             // when version is 0: what judge would need
};

// The cgroup of one box and of its current run, with its files kept open.
struct Group {
    int version = 0;
    std::vector<std::string> dirs;    // the current cgroup's (v1: one per hierarchy)
    std::vector<int> procs;           // their cgroup.procs, where the box's first process enters
    int limit = -1, memsw = -1, pids = -1, peak = -1, usage = -1, cpu = -1, events = -1;
    int force_empty = -1, stat = -1;  // v1: memory.force_empty, memory.numa_stat (else
    bool numa_stat = false;           // memory.stat, where the kernel has no NUMA)
    long long limit_set = -1, pids_set = -1;
    long long held = 0, cpu_before = 0, oom_before = 0, sampled = 0;
};

// What a run used, from its start.
struct Usage {
    long long cpu_ms = 0;
    long long peak_bytes = 0;         // the cgroup's peak less what the box held at the start
    bool memory_exceeded = false;     // the memory controller stopped it, or its peak passed
                                      // the limit
};

} // namespace judge::cgroup
