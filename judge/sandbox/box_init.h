// A run started: in a sandbox, under an init of its own in a new PID and mount namespace, so
// that no PID, no /proc/1 and no count of an earlier run is in sight; without one, the
// program alone.
#pragma once

#include "box_options.h"
#include "box_program.h"

#include <sys/types.h>

namespace judge::box {

// Once, at judge-box's start in a sandbox: which of the files of /proc that would tell a run
// about the machine's other users (keys, timers) this kernel has and lets others read, as
// judge-box's own /proc shows them, into opt.hidden.
void find_hidden(Options &opt);

// Starts a run: in a sandbox, its init in a new PID and mount namespace, else the program
// itself. Returns the child's PID; status_pipe gets the program's wait status.
pid_t start_run(const Options &opt, const Start &s, int status_pipe);

} // namespace judge::box
