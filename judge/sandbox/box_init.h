// A run started: in a sandbox, under an init of its own in a new PID namespace, with a /proc
// of that namespace, so that no PID, no /proc/1 and no count of an earlier run is in sight;
// without one, the program alone.
#pragma once

#include "box_options.h"
#include "box_program.h"

#include <sys/types.h>

namespace judge::box {

// Once, at judge-box's start in a sandbox: which of the files of /proc that would tell a run
// about the machine's other users (keys, timers) this kernel has and lets others read, as
// judge-box's own /proc shows them, into opt.hidden; and judge-box's own /proc and /box,
// which each run's mounts cover.
void prepare_runs(Options &opt);

// Starts a run: in a sandbox, its init in a new PID namespace, which mounts the run's /proc
// and directory in judge-box's mount namespace; else the program itself. Returns the
// child's PID; status_pipe gets the program's wait status.
pid_t start_run(const Options &opt, const Start &s, int status_pipe);

// After a run in a sandbox, once its report is sent: its /proc (with the covers) and its
// directory unmounted, so that the next run finds judge-box's own. Each unmount waits for
// an RCU grace period, which judge spends on the report.
void remove_run_mounts(const Options &opt);

} // namespace judge::box
