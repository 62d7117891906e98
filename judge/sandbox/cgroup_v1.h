// A box's accounting on cgroup v1: a cgroup of the box's in each of the memory, pids and
// cpuacct hierarchies, below judge's own; before each run it is emptied of what can be
// reclaimed (memory.force_empty), and as the run starts its peak is reset. One of the two
// implementations behind cgroup.h, beside cgroup_v2.h.
#pragma once

#include "cgroup_types.h"

#include <string>

namespace judge::cgroup::v1 {

// Where judge makes its cgroups, from this process's /proc/self/cgroup (self); version 0,
// with the reason, where it may make none.
Place find(const std::string &self);

// Makes the box's cgroup named name in each hierarchy of p and opens its files.
bool make_dirs(Group &g, const Place &p, const std::string &name, std::string &error);

// Before a run: the cgroup emptied of what can be reclaimed and limited to memory_bytes
// beyond what it holds and room.
bool prepare(Group &g, long long memory_bytes, long long room, long long processes,
             std::string &error);

// As the run starts, the box filled: its peak reset to what it holds. Not before the box
// has the run: until then the box may still hold what the previous run left, its run
// directory and /proc, which judge-box unmounts once that run is reported.
bool reset_peak(Group &g, std::string &error);

long long cpu_ms(const Group &g);

} // namespace judge::cgroup::v1
