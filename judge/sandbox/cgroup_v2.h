// A box's accounting on cgroup v2: below judge's own cgroup where it is delegated to judge
// and judge is its only process (judge moves itself into a leaf of it and enables the memory
// and pids controllers beside that leaf), else, as root, below judging-kit/ at the top of
// the hierarchy; a fresh cgroup for each run, the box's processes moved into it and the
// previous one removed. One of the two implementations behind cgroup.h, beside cgroup_v1.h.
#pragma once

#include "cgroup_types.h"

#include <string>

namespace judge::cgroup::v2 {

// Where judge makes its cgroups, from this process's /proc/self/cgroup (self), set up (see
// release); version 0, with the reason, where it may make none.
Place find(const std::string &self);

// Undoes what find set up: judge back in its own cgroup, the controllers it enabled
// disabled, its directories removed.
void release();

// Makes the cgroup named name in p's one parent and opens its files.
bool make_dirs(Group &g, const Place &p, const std::string &name, std::string &error);

// Before a run: a fresh cgroup for it, limited to memory and processes, the box's
// processes moved into it from the current one, which is removed.
bool prepare(Group &g, const Place &p, long long memory, long long processes,
             std::string &error);

long long cpu_ms(const Group &g);

} // namespace judge::cgroup::v2
