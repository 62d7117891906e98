// Where things are: whether a path lies below a directory, a program found on PATH, and the
// directory of this executable. Errors are values here (""), so that the sandbox's side,
// which reports its own, can use them too.
#pragma once

#include <string>
#include <vector>

namespace judge {

// True when path is dir or lies below it (as text: neither is resolved).
bool is_below(const std::string &path, const std::string &dir);

// The path of a program named in a command: a name holding '/' as it is, else found on
// PATH (/usr/bin:/bin when unset); "" when it is not there or not executable.
std::string find_program(const std::string &name);

// Every program of that name along PATH, in PATH's order (a name holding '/': itself).
std::vector<std::string> find_programs(const std::string &name);

// The directory this executable lies in, links resolved; "" when it cannot be told.
std::string this_program_dir();

} // namespace judge
