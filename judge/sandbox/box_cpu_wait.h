// How long a run waited for a CPU, read from /proc as the wall clock ends it: the scheduler's
// run delay of its threads (/proc/PID/task/TID/schedstat), the longest of them.
#pragma once

#include "box_options.h"

#include <sys/types.h>

namespace judge::box {

// In a sandbox, over every process the run's /proc shows (it is mounted over judge-box's
// until the run ends) but the run's init: everything the run started; else over the
// program's own threads. In ms.
long long run_wait_ms(const Options &opt, pid_t child);

} // namespace judge::box
