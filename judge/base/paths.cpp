/*
 * Compares paths as text and looks programs up with access, without starting them. find_program
 * takes the first result of find_programs, so both follow the same rules for '/' and PATH.
 */
#include "paths.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace judge {

bool is_below(const std::string &path, const std::string &dir)
{
    // The character after the prefix must be a separator: "/a/bc" is not below "/a/b". A dir
    // ending in '/', such as "/", already supplies it.
    return path == dir || (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
                           (path[dir.size()] == '/' || (!dir.empty() && dir.back() == '/')));
}

std::vector<std::string> find_programs(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? std::vector<std::string>{name}
                                               : std::vector<std::string>{};
    std::vector<std::string> found;
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        // Skips empty PATH entries, which would otherwise give "/name" in the root directory.
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            found.push_back(candidate);
        start = end + 1;
    }
    return found;
}

std::string find_program(const std::string &name)
{
    std::vector<std::string> found = find_programs(name);
    return found.empty() ? "" : found[0];
}

std::string this_program_dir()
{
    char self[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the length n.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "";
    std::string path(self, (size_t)n);
    return path.substr(0, path.rfind('/'));
}

} // namespace judge
