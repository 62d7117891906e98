// A run's end: waited for until the program ends or the wall-clock limit passes, then every
// process of the run killed and reaped (as init, kill(-1) reaches the whole PID namespace).
#pragma once

#include "box_options.h"
#include "box_wire.h"

#include <sys/resource.h>
#include <sys/types.h>

namespace judge::box {

// Waits for the run to end, reaping whatever else ends meanwhile, until the wall-clock
// limit. SIGCHLD is blocked and read from chld. The program's status comes from its wait
// status, or, in a sandbox, from its run init through status_pipe. A judge gone (its socket
// closed) ends judge-box; judge's stop ends the wait (ended.stopped), the run not reaped.
void wait_program(const Options &opt, pid_t child, const wire::Run &run, int chld,
                  int status_pipe, wire::Ended &ended, struct rusage &ru);

// Kills every process of the run and reaps them all; ru gets the child's usage when it is
// reaped here (reaped: it was already). Without a sandbox, the program's process group.
void kill_run(const Options &opt, pid_t child, bool reaped, struct rusage &ru);

} // namespace judge::box
