// A box's start as bubblewrap is told it: what every sandbox shows of the host (one list,
// which bubblewrap's binds, the search for a program and the masks all read), the program's
// files staged through descriptors, and bubblewrap's arguments; without a sandbox, judge-box's.
#pragma once

#include "sandbox_types.h"

#include <string>
#include <utility>
#include <vector>

namespace judge {

// Whether a host path lies in what every sandbox shows (the system's programs and
// libraries, not /usr/local) or in one of binds.
bool shown_in_sandbox(const std::string &path, const std::vector<std::string> &binds);

// A program named in a command as the sandbox finds it: the first found on PATH, then in
// the system's directories, whose path, or real path, the sandbox shows; "" when none.
std::string find_in_sandbox(const std::string &name, const std::vector<std::string> &binds);

// The program's files, opened by judge (which may read them wherever they lie) and copied
// into the sandbox by bubblewrap from their descriptors: its user, nobody as root, need not
// reach them. Names relative to the program's directory.
struct Staged {
    std::vector<std::string> dirs;
    std::vector<std::pair<std::string, int>> files;
    std::vector<bool> executable;
};

constexpr int first_staged_fd = 6;  // the box is 5

// Opens the regular files below root, and lists its directories, without following a link;
// false when one cannot be opened or there are more than the sandbox takes.
bool stage(const std::string &root, Staged &staged);

// bubblewrap's arguments: the system's directories and the binds read-only, the masks, a
// /dev of harmless devices, /proc (judge-box's; each run mounts its own), judge-box
// (descriptor 5) and the program's files (descriptors from 6) copied in, /box for the runs,
// a read-only root.
std::vector<std::string> bwrap_arguments(const BoxConfig &config, const std::string &bwrap,
                                         bool cgroups, const Staged &staged);

// Without a sandbox: judge-box in run_dir, and each argument's leading /judge/program
// standing for program_dir.
std::vector<std::string> plain_arguments(const BoxConfig &config, const std::string &box,
                                         const std::string &run_dir);

} // namespace judge
