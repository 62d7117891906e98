// Every limit judge sets, and how each is derived. The others take their limits from here:
//
// - A solution's run (Limits, sent to judge-box): its memory is -m, else problem.yaml's
//   limits.memory (2048 MiB when absent); its output is limits.output (8 MiB), which holds
//   standard output, standard error and each file written (in 2025-09 standard output and
//   error together, as the format sums them); 64 processes and threads. A test's run
//   (test_limits) adds its time (test_time): the CPU time is the test's time limit, the wall
//   clock three times it; a run at the limit times a margin (a submission that must exceed
//   the limit) gets that CPU time, and the margin's further CPU time beyond the limit's wall
//   clock, so that a run that waits rather than computes is held to what the limit allows
//   and more only by what the margin adds. The run directory's room is the output limit and
//   1 MiB, and the
//   address space the memory limit and the language's address_space (a JVM's, beyond its
//   heap) where memory is an address-space limit.
// - The time limit: -t, else the package's (.timelimit, limits.time_limit), else
//   default_time_seconds for the SOLUTIONs given; the submissions mode infers it from the
//   submissions' runs and runs those that must exceed it at the limit times the package's
//   margin (modes/submissions.cpp).
// - A compile or a validator's build (build_limits): a minute of CPU and of wall clock,
//   2 GiB, a log of 64 KiB, a room of its memory (a program's initialized static data,
//   which may take all of a run's memory, is in its binary: DOMjudge asks a compile's file
//   size limit of at least the memory limit), 128 processes, 1024 open files; a 2025-09
//   package's limits.compilation_time and compilation_memory where they give more.
// - The judges' own validators, run on the host (validator_limits): a minute of wall clock,
//   2 GiB of address space, files of 64 MiB, an output validator's more where the package's
//   limits.validation_time, validation_memory and validation_output give more (they are
//   guarantees: a judging system gives at least them); an interactive validator
//   (interactive_validator_limits) gets its solution's wall clock and backstop_seconds, and
//   its solution's memory with its own language's address_space, or validation_memory.
// - A submission's code (limits.code, 2025-09): its files together, before include/'s are
//   added, at most the limit; none where the package gives none.
// - What judge-box sets as rlimits, from the limits it receives: CPU time the run's rounded
//   up (SIGXCPU, then SIGKILL a second later); file size the output limit and a byte (a
//   build: its room); no core; run_open_files (a build: build_open_files); an unlimited
//   stack (the memory limit holds it); the address space where there are no cgroups; and,
//   in the sandbox's user namespace, the processes and two (judge-box and the run's init).
//   An answer and standard error are taken at the output limit and a byte, the byte telling
//   that it passed.
// - The cgroup of a run, where there are cgroups: a new box's cgroup holds idle_box_processes
//   until its first run; a run's holds its processes and box_own_processes, and while its
//   files are staged, the memory limit, their size rounded up to MiB and staging_slack_bytes;
//   from the run's start, the memory limit beyond what the box holds then. judge ends a run
//   whose judge-box has not reported backstop_seconds past its wall clock.
// - judge's own resource limits (workers/own_limits.cpp): CPU time, file size and address
//   space unlimited, a stack of the memory limit, build_open_files, and per worker a build's
//   processes, box_own_processes and validator_processes.
#pragma once

namespace judge {

constexpr long long mib = 1LL << 20;

// The limits of one run.
struct Limits {
    double cpu_seconds = 10;         // CPU time of all the run's processes together
    double wall_seconds = 30;        // wall-clock time from the start of the run
    long long memory_bytes = 2048 * mib;
    long long output_bytes = 8 * mib;    // standard output, standard error, each file written
    long long disk_bytes = 9 * mib;      // the run directory's room, beyond the copies of
                                         // the input and files it is given
    int processes = 64;              // processes and threads
    long long address_bytes = 0;     // where memory is an address-space limit (no cgroups):
                                     // the run's address space, 0 for memory_bytes
};

// problem.yaml's limits when it gives none, in MiB.
constexpr long long default_memory_mb = 2048, default_output_mb = 8;
// The time limit of the SOLUTIONs given when neither -t nor the package gives one.
constexpr double default_time_seconds = 10;

// The open files of a run and of a build.
constexpr int run_open_files = 64, build_open_files = 1024;
// Processes of a box beside its run's (bubblewrap's two, judge-box and the run's init); of a
// new box before its first run; of a worker's validators.
constexpr int box_own_processes = 4, idle_box_processes = 8, validator_processes = 8;
// What judge-box allocates while a run's files are staged.
constexpr long long staging_slack_bytes = 2 * mib;
// How long past its wall clock judge waits for a run's end, or an interactive validator's.
constexpr double backstop_seconds = 10;

// The limits of a solution's runs: memory_mb from -m (0: none), else the package's.
Limits solution_limits(long long option_memory_mb, long long package_memory_mb,
                       long long package_output_mb);

// The time of a test's run: the CPU time it may use and its wall clock.
struct TestTime {
    double cpu_seconds = 0, wall_seconds = 0;
};

// A run at time_limit times margin.
TestTime test_time(double time_limit, double margin = 1);

// The limits of one run of a test in time, for a language of address_space_mb.
Limits test_limits(const Limits &solution, const TestTime &time, long long address_space_mb);

// A 2025-09 package's resource guarantees (limits.compilation_time, compilation_memory,
// validation_time, validation_memory, validation_output), in seconds and MiB; 0 where it
// gives none.
struct Guarantees {
    double compilation_seconds = 0, validation_seconds = 0;
    long long compilation_mb = 0, validation_mb = 0, validation_output_mb = 0;
};

// The limits of a compile or a build: judge's, or the package's guarantees where larger.
Limits build_limits(const Guarantees &guarantees = {});

// The address space judge-box holds a run to where memory is an address-space limit.
long long address_space_of(const Limits &limits);

// The limits of a judges' program run on the host.
struct HostLimits {
    double wall_seconds = 60;
    long long memory_bytes = 2048 * mib;  // its address space
    long long file_bytes = 64 * mib;
};

// An input validator's; an output validator's, given its package's guarantees.
HostLimits validator_limits(const Guarantees &guarantees = {});

// An interactive validator's, beside a run of run_limits, for a language of address_space_mb.
HostLimits interactive_validator_limits(const Limits &run_limits, long long address_space_mb,
                                        const Guarantees &guarantees = {});

} // namespace judge
