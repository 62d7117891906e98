// A run's directory, as judge-box makes, fills and empties it: in a sandbox a fresh tmpfs of
// the run's room, made as a mount of no place (fsmount) that the run's init mounts at /box
// (box_init.h) and judge-box unmounts after the run's report; judge-box reaches its files
// through the descriptor, before the run and after it. Without a sandbox,
// the directory DIR of -n, emptied before and after each run. Every path in it is opened
// beneath it, following no link.
#pragma once

#include "box_options.h"
#include "box_wire.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace judge::box {

// The run directory of a run, open; in a sandbox, mount gets its mount's descriptor (a path
// alone, which the run's init mounts; closed while the mount is nowhere, it would end it).
int make_run_directory(const Options &opt, const wire::Run &run, int &mount);

// Without a sandbox the run directory is emptied; in one, its last descriptor closed ends it.
void remove_run_directory(const Options &opt, int dir, int mount);

// Opens a path below the run directory, never leaving it nor following a link.
int open_beneath(int dir, const std::string &path, int flags, mode_t mode = 0);

// Copies a file of judge's into the run directory under a relative name (its directories
// made), with the source's permissions; returns the copy, still open for writing.
int stage(int dir, const std::string &name, int from);

// Whether a run read its input, by the input's access time: set to the epoch once the input
// is staged, it moves at the run's first read of it (read, mmap or exec, through any
// descriptor or link: standard input, /dev/stdin opened anew, the file by its name), as the
// run directory's mount keeps access times (relatime moves one older than the file's last
// change). watch_reads is false where that cannot be told: a mount without access times
// (noatime, without a sandbox), a time that cannot be set.
bool watch_reads(int input, int dir);
bool was_read(int input);

// The names at the top of the program's files directory, read once: it does not change.
std::vector<std::string> top_names(const Options &opt);

// Links in the run directory to the program's files, but for names the run's own files
// (its input, its answer) hold.
void link_program(const Options &opt, int dir, const std::string &answer_name);

// The answer file of the file convention, opened for judge when it is a regular file
// (answer gets where the answer was); none when the answer is the standard output.
std::vector<int> open_answer(int dir, const std::string &answer_name, bool interactive,
                             Answer &answer);

// Sends judge the regular files below the run directory (recursively, at most 64
// directories deep, each level holding its descriptors open), one message each.
void collect(int dir);

} // namespace judge::box
