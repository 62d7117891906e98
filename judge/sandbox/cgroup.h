// The cgroups of judge's boxes: where judge may make them, and the accounting of each run
// (its memory limit, peak memory, CPU time of all its processes, process limit and whether
// the memory controller stopped it), for cgroup v1 and v2 behind one interface
// (cgroup_v1.h and cgroup_v2.h, two implementations side by side, on cgroup_fs.h; the
// types all of them speak in, cgroup_types.h).
//
// Where (found once): cgroup v2, judge's own cgroup when it is delegated to judge and judge
// is its only process (judge moves itself into a leaf of it and enables the memory and pids
// controllers for its boxes beside that leaf), else, as root, a cgroup of judge's own at the
// top of the hierarchy (judging-kit/); cgroup v1, below judge's own cgroup of the memory,
// pids and cpuacct hierarchies. Elsewhere none (version 0, with the reason).
//
// A run's figures are that run's alone: on v2 each run gets a fresh cgroup, the box's
// processes moved into it and the previous one removed, so that its memory.peak, cpu.stat
// and memory.events start at zero and nothing an earlier run left (its page cache among it)
// is charged to it; on v1 the box's cgroup is emptied of what can be reclaimed
// (memory.force_empty) and its peak reset as the run starts. What the box holds when the run starts (judge-box,
// the run directory's copies) is left out of both the limit and the figures.
#pragma once

#include "cgroup_types.h"

#include <string>

namespace judge::cgroup {

// Where this process makes its cgroups, found (and set up) on the first call.
const Place &place();

// Undoes what place() set up: judge back in its own cgroup, the controllers it enabled
// disabled, its directories removed (the boxes' cgroups must be gone).
void release();

bool make(Group &g, std::string &error);
void remove(Group &g);

// Before a run is sent to the box: a fresh cgroup for it (v2) or the box's cgroup emptied
// of what can be reclaimed (v1), limited to memory_bytes beyond what the box holds and the
// staged bytes it is about to copy in, and to processes.
bool prepare(Group &g, long long memory_bytes, long long staged_bytes, long long processes,
             std::string &error);

// When the run starts: what the box holds now is left out of the limit and the figures.
bool start(Group &g, long long memory_bytes, std::string &error);

// Where the kernel keeps no peak (v2 before Linux 5.19), the run's memory is sampled: true
// when sample() should be called while the run goes on.
bool samples(const Group &g);
void sample(Group &g);

Usage finish(Group &g, long long memory_bytes);

} // namespace judge::cgroup
