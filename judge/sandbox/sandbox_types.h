// What a Box (sandbox.h) is told and what it answers: what it is for and how it starts, one
// run's request (its limits, its input, the files it is given, where its outputs go) and its
// report (how it ended, its times, its memory, whether it passed a limit).
#pragma once

#include "judge_limits.h"
#include "run_end.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace judge {

// What a Box is for: a solution's runs, or a build (a compile, a validator's build script),
// which may start processes, writes its outputs in the run directory, and gets TMPDIR there.
enum class Purpose { solution, build };

// The most files a program may have at /judge/program, each copied in by bubblewrap from a
// descriptor of its own; and the most a build may be given, which go to judge-box with their
// names in one message.
constexpr size_t most_program_files = 512;
constexpr size_t most_build_files = 200, most_build_names_bytes = 32 << 10;

struct BoxConfig {
    Purpose purpose = Purpose::solution;
    bool sandbox = true;                 // false: judge --no-sandbox (no bubblewrap)
    std::vector<std::string> command;    // the program and its arguments, as the sandbox sees
                                         // them (without a sandbox, a leading /judge/program
                                         // of each stands for program_dir)
    std::string program_dir;             // host directory bound read-only at /judge/program
                                         // (the compiled solution, or what it runs), or "";
                                         // the sandbox's user (as root: nobody) needs to read
                                         // it and its files, not its parents
    std::string box_program;             // judge-box, or "": the one beside this executable
    std::vector<std::string> binds;      // host directories bound read-only at the same path,
                                         // beyond the system's (a language's, the package's
                                         // for a validator build)
    std::vector<std::string> masks;      // host paths hidden wherever the sandbox shows
                                         // them (the kit's and the package's own)
    std::vector<std::string> env;        // NAME=VALUE beyond PATH and HOME
    int cpu = -1;                        // the core the box's runs are pinned to, or -1
};

// One run. The descriptors are judge's; the Box copies from and to them and never hands
// one to the run.
struct RunRequest {
    Limits limits;
    int input_fd = -1;                   // the test's input, or -1 for none
    std::string input_name;              // its name in the run directory; "" makes it
                                         // standard input instead (not in the run directory)
    std::vector<std::pair<std::string, int>> files;  // further files copied into the run
                                         // directory: (name, descriptor); a name may hold '/'
    std::string answer_name;             // "" : the answer is standard output; else the
                                         // file of that name in the run directory
    int answer_fd = -1;                  // receives the answer, at most output_bytes + 1 bytes
    int stderr_fd = -1;                  // receives standard error, at most output_bytes + 1
    int stdin_pipe = -1, stdout_pipe = -1;  // interactive: the run's standard input and
                                         // output are these (answer_fd unused)
    int stop_fd = -1;                    // readable once the run is to end at once (an
                                         // interactive validator's rejection decided it)
    bool read_only = false;              // the run directory is read-only to the run, once
                                         // its files are in (in a sandbox)
    int collect_dir_fd = -1;             // after the run, the run directory's regular files
                                         // (recursively, within its room) are copied into
                                         // this directory: a build's outputs, --keep
};

// A run's report: how its program ended, as judge-box told it, and what judge's side
// measured.
struct RunReport : RunEnd {
    bool ok = false;               // false: the box failed (a judges' fault), see error
    std::string error;
    long long cpu_ms = 0;          // of all its processes, reaped or not
    long long wall_ms = 0;
    long long peak_bytes = 0;      // peak memory of the run (the memory controller's, else
                                   // the largest process's)
    bool memory_exceeded = false;  // the memory controller stopped it, or its peak passed
                                   // the limit
    bool output_exceeded = false;  // an output passed output_bytes, or the room was full
    long long answer_bytes = 0;
};

} // namespace judge
