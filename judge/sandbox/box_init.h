// A run started: in a sandbox, under an init of its own in a new PID and mount namespace, so
// that no PID, no /proc/1 and no count of an earlier run is in sight; without one, the
// program alone.
#pragma once

#include "box_options.h"
#include "box_program.h"

#include <sys/types.h>

namespace judge::box {

// Starts a run: in a sandbox, its init in a new PID and mount namespace, else the program
// itself. Returns the child's PID; status_pipe gets the program's wait status.
pid_t start_run(const Options &opt, const Start &s, int status_pipe);

} // namespace judge::box
