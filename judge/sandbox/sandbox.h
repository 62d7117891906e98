// The sandbox of judge: a Box is one bubblewrap sandbox with judge-box as its init process,
// started once per program (a solution, or one compile or validator build) and sent its
// runs one by one over a socket. Every run gets a fresh run directory of its own (a tmpfs
// of the run's room), only the files the run is given, its limits, and its own accounting;
// when it ends every process of it is killed, the run directory is gone, and the answer,
// standard error and report come back. Nothing survives from one run to the next.
//
// Where judge may create cgroups (cgroup.h), every run is accounted by a cgroup for its
// memory, processes and CPU time alone. Elsewhere (an ordinary user without a delegated
// cgroup) a solution's run is held to one process (threads allowed), whose CPU time its
// rusage counts whole, and its memory is its address space. In either mode a run whose peak
// memory passed its limit is stopped by the memory limit.
//
// What a Box is told and what it answers: sandbox_types.h. What every sandbox shows, and a
// program found in it: bwrap.h. The boxes alive, and all of them stopped at once: registry.h.
#pragma once

#include "sandbox_types.h"

#include <memory>
#include <string>

namespace judge {

// How a Box accounts, for judge -v and the README.
struct Accounting {
    bool cgroups = false;          // memory, processes and CPU time from a cgroup
    int cgroup_version = 0;
    std::string why_none;          // without cgroups: what judge would need for them
    std::string user;              // who the runs run as
};

class Box {
public:
    // Starts the sandbox; nullptr with a one-line error when it cannot start.
    static std::unique_ptr<Box> start(const BoxConfig &config, std::string &error);
    ~Box();                       // kills what is left and removes the cgroup
    Box(const Box &) = delete;
    Box &operator=(const Box &) = delete;

    RunReport run(const RunRequest &request);

    static Accounting accounting();  // what this judge's boxes will use
    // Why no sandbox can start here, with what to install; "" when one can.
    static std::string unavailable();

private:
    Box() = default;
    struct State;
    std::unique_ptr<State> state;
};

} // namespace judge
