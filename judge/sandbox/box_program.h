// A run's program, started in its child process: its resource limits, the three standard
// streams and nothing else, no capabilities, the run's seccomp filter, then PROGRAM; and the
// capabilities no run can gain, dropped once at judge-box's start.
#pragma once

#include "box_options.h"
#include "box_wire.h"

#include <linux/filter.h>

namespace judge::box {

// The descriptors the run's program gets, and what it needs to start.
struct Start {
    int in = -1, out = -1, err = -1;  // its standard streams
    int error_pipe = -1;              // close-on-exec: errno of a failed start
    int started = -1;                 // in a sandbox: the run init's byte once PROGRAM is exec'd
    int dir = -1;                     // the run directory
    int mount = -1;                   // in a sandbox, its mount (make_run_directory)
    const wire::Run *run = nullptr;
    const sock_filter *filter = nullptr; // the run's (box_filter.h), none when empty
    unsigned short filter_length = 0;
};

// In the child, before PROGRAM starts: sends errno through the close-on-exec pipe.
[[noreturn]] void child_fail(int error_pipe);

// Once, at judge-box's start in a sandbox: the ambient set cleared and the bounding set
// emptied, so that no run can gain a capability at an exec. judge-box keeps its own
// (CAP_SYS_ADMIN for the run directories' mounts), which each run drops.
void drop_bounding_capabilities();

// PROGRAM's environment, judge-box's own made once: without PWD, and a build's with its
// TMPDIR.
std::vector<char *> program_environment(const Options &opt);

// In the child: limits, the three standard streams and nothing else, no capabilities, the
// run's filter where there is one, then PROGRAM.
[[noreturn]] void start_program(const Options &opt, const Start &s);

// Starts PROGRAM's process (start_program) as posix_spawn does, with clone's CLONE_VM and
// CLONE_VFORK: the caller's memory is neither copied nor torn down, and the caller waits
// until PROGRAM's exec or the child's failure. Returns its PID, or -1.
pid_t spawn_program(const Options &opt, const Start &s);

} // namespace judge::box
