// The package's entries as the format sees them: the names of a directory without those it
// ignores, and every path checked to stay inside the package through its links.
#pragma once

#include <string>
#include <vector>

namespace judge {

// The names in dir, without those the format ignores (beginning with '.' or '-'), in byte
// order; throws Fault when dir cannot be read.
std::vector<std::string> names_in(const std::string &dir);

// Throws Fault when path leads (through any link) outside the package in package_dir; a
// missing path passes (the caller says what is missing).
void check_inside(const std::string &package_dir, const std::string &path);

// check_inside for an entry (a name of names_in) of a directory that passed check_inside: only
// a link at the entry itself may lead elsewhere, so only then is its path resolved (one lstat,
// where check_inside reads every component of the path).
void check_entry_inside(const std::string &package_dir, const std::string &path);

// check_inside for path and, when it is a directory (a program's), for every link below it.
void check_tree_inside(const std::string &package_dir, const std::string &path);

// True when path is a regular file this process may read.
bool readable_file(const std::string &path);

bool ends_with(const std::string &s, const std::string &tail);

} // namespace judge
