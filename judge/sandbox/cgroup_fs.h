// The cgroup file system as both versions' accounting uses it (cgroup_v1.h, cgroup_v2.h):
// its small files read and written, judge's cgroups named, tried, entered and removed, the
// numbers of a group's open files read and set, and the limits set.
#pragma once

#include "cgroup_types.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace judge::cgroup {

// Where the hierarchy (v2) or the hierarchies (v1) are mounted.
extern const std::string hierarchy;

// A small file's text ("" when it cannot be read); text written as a file's whole.
std::string read_small(const std::string &path);
bool write_text(const std::string &path, const std::string &text);

// A cgroup name of this process's, new at each call: judge.PID.N.
std::string unique_name();

// Whether a list of words (controllers: "memory pids") holds word.
bool has_word(const std::string &text, const char *word);

// A trial cgroup under parent, made and removed: whether it gets the controllers.
bool may_make(const std::string &parent, bool v2);

// Removes the empty cgroups that a judge killed before it could remove them left in
// parent: judge.PID.N of a PID that is no more.
void remove_stale(const std::string &parent);

// Opens a cgroup file; the first failure is error's text.
int open_file(const std::string &path, int flags, std::string &error);

// A file of a group's, kept open: where its descriptor goes, which of the group's dirs holds
// it, its name there, how it is opened, and whether a kernel may lack it (then it is -1).
struct GroupFile {
    int Group::*fd;
    size_t dir;
    const char *name;
    int flags;
    bool optional;
};

// Opens a version's files of a group; false when one failed (the first failure is error's
// text).
bool open_files(Group &g, const std::vector<GroupFile> &files, std::string &error);

// Writes a value (negative: "max") to a cgroup file open as fd; false with error set.
bool put(int fd, long long value, const char *what, std::string &error);

// The number after key in a cgroup file (key "" : the file's first number); -1 if none.
long long get(int fd, const char *key);
// The sum of the numbers after keys in one read of a cgroup file; -1 if one is missing.
long long get_sum(int fd, std::initializer_list<const char *> keys);

// The cgroup dir, made (or found made) just now: noted in g, its cgroup.procs opened.
bool enter_dir(Group &g, const std::string &dir, std::string &error);

void close_files(Group &g);

// Removes the cgroups; their processes, killed or moved, leave them within moments.
void remove_dirs(const std::vector<std::string> &dirs);

// Sets the memory limit (v1: memory and swap together, the larger one first) and the
// process limit (negative: left as it is), each only when it changes.
bool set_limits(Group &g, long long memory, long long processes, std::string &error);

long long round_up_mib(long long bytes);

} // namespace judge::cgroup
