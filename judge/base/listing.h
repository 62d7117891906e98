// The names in one directory: the one listing behind the walks and removals of trees
// (tree.h), the package's entries, the stale cgroups judge removes and judge-box's reading
// of /proc. Errors are values, so that judge-box, which reports its own, uses it too.
#pragma once

#include <string>
#include <vector>

namespace judge {

// The names in the directory open as dir, '.' and '..' left out, in byte order, read from
// its start whatever was read of it before (so that a directory emptied through dir can be
// listed through it again); false (errno set) when it cannot be read. dir stays open.
bool list_directory(int dir, std::vector<std::string> &names);

// The same for the directory at path.
bool list_directory(const std::string &path, std::vector<std::string> &names);

} // namespace judge
