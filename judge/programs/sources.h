// A program's files as judge finds them: the directory they are in and their names within it
// (a directory's every file, or the one file given).
#pragma once

#include <string>
#include <vector>

namespace judge {

struct Sources {
    std::string dir;
    std::vector<std::string> files;
};

// The files of the program at path, a directory or a file.
Sources sources_of(const std::string &path);

} // namespace judge
