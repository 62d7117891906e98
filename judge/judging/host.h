// Running the judges' own programs (validators) outside the sandbox, under a wall-clock
// limit, an address-space limit and a file-size limit, in a process group of their own that
// is killed at the end and on Ctrl-C.
#pragma once

#include "judge_limits.h"

#include <string>
#include <vector>

namespace judge {

struct HostEnd {
    int status = -1;         // exit status, or -1
    int signal = 0;
    bool timed_out = false;
    std::string printed;     // run_host: the first line it wrote, made visible (feedback.h)
};

// A started program; stdin_fd and stdout_fd (-1: /dev/null and out_path) are given to it.
struct HostProcess {
    int pid = -1;
    int pidfd = -1;
    long long deadline_ms = 0;
};

HostProcess start_host(const std::vector<std::string> &argv, const std::string &cwd,
                       int stdin_fd, int stdout_fd, int stderr_fd, const HostLimits &limits);
HostEnd wait_host(HostProcess &p);

// Runs argv to its end: standard input from in_path, output and error to out_path, whose
// first line it reads back.
HostEnd run_host(const std::vector<std::string> &argv, const std::string &cwd,
                 const std::string &in_path, const std::string &out_path,
                 const HostLimits &limits);

// Kills every host program still running (Ctrl-C).
void kill_host_programs();

} // namespace judge
