// A box's processes, started and ended: bubblewrap (or judge-box alone) forked with the
// program's staged files, pinned to the box's core, in its cgroup and, as root, as nobody;
// then judge-box's hello awaited on the box's socket.
#pragma once

#include "cgroup_types.h"
#include "sandbox_types.h"

#include <string>
#include <sys/types.h>

namespace judge {

// A Box's processes, cgroup and socket.
struct Instance {
    BoxConfig config;
    std::string bwrap, box, run_dir;  // run_dir: without a sandbox
    cgroup::Group cgroup;
    pid_t pid = -1;                   // bubblewrap (or judge-box without a sandbox)
    int slot = -1;                    // in the registry
    int sock = -1;
    int messages = -1;                // bubblewrap's standard error, read when it fails
    bool dead = true;                 // judge-box is gone: the next run starts a new one
};

// Starts the box's processes; false with a one-line error when they do not start.
bool launch(Instance &s, std::string &error);

// Ends a box's processes: judge-box dies with bubblewrap, the runs with judge-box.
void end_box(Instance &s);

} // namespace judge
