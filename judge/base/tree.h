// A directory tree walked or emptied through descriptors, never following a link: the one
// walk behind judge's listing of a program's files, the sandbox's staging of them and
// judge-box's collecting of a run's files, and the one removal behind judge's scratch
// directories and the run directory without a sandbox. Errors are values, so that
// judge-box, which reports its own, uses them too.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace judge {

// An entry of a walk: the directory it is in (open), its name there, its path relative to
// the walk's root, and its lstat.
struct TreeEntry {
    int at;
    const char *name;
    const std::string &path;
    const struct stat &st;
};

// Visits every entry below the directory open as dir ('.' and '..' left out), each
// directory's in name order; a directory is entered after its visit returns true, down to
// max_depth levels below dir. Each level holds a descriptor while its entries are visited.
// False when a directory entered could not be read.
bool walk_tree(int dir, const std::function<bool(const TreeEntry &)> &visit,
               int max_depth = INT_MAX);

// Removes everything below the directory open as dir (the directories in it made writable
// first); false when something is left.
bool empty_tree(int dir);

// Removes path and everything below it; a link is removed, not followed.
void remove_tree(const std::string &path);

} // namespace judge
