// judge-box's command line:
//
//   judge-box [-b] [-c] [-n DIR] [-p FILES] -- PROGRAM [ARG...]
//
// -b: the box is a build's (its runs may start processes and get TMPDIR); -c: judge
// accounts the runs in a cgroup (else a solution's run is held to one process, and its
// address space is limited); -n DIR: no sandbox (judge --no-sandbox), runs in DIR; -p
// FILES: the program's files, which every run's directory holds as links (so that a
// program finds its other files where it runs, as judging systems run it).
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace judge::box {

struct Options {
    bool build = false, cgroups = false;
    const char *plain_dir = nullptr;   // -n: the run directory without a sandbox
    const char *files_dir = nullptr;   // -p: the program's files
    std::vector<std::string> files;    // the names at their top (top_names, box_directory.h)
    char **program = nullptr;
    std::vector<char *> env;           // PROGRAM's environment (program_environment, box_program.h)
    // In a sandbox, the files of /proc each run hides, and the devices of judge-box's own
    // /proc and /box, which a run's mounts cover (prepare_runs, box_init.h).
    std::vector<const char *> hidden;
    dev_t own_proc = 0, own_box = 0;
};

// Reads the command line; a wrong one is a usage line on standard error and exit 2.
Options read_options(int argc, char **argv);

} // namespace judge::box
