// The names in one directory (listing.h).
#include "listing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace judge {

namespace {

// Reads and closes d.
void read_names(DIR *d, std::vector<std::string> &names)
{
    for (struct dirent *e; (e = readdir(d));)
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
}

} // namespace

bool list_directory(int dir, std::vector<std::string> &names)
{
    names.clear();
    // A descriptor of its own for the stream, which closes it; rewound, since the duplicate
    // shares dir's offset, which an earlier listing left at the end.
    int copy = dup(dir);
    DIR *d = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!d) {
        if (copy >= 0) {
            int e = errno;
            close(copy);
            errno = e;
        }
        return false;
    }
    rewinddir(d);
    read_names(d, names);
    return true;
}

bool list_directory(const std::string &path, std::vector<std::string> &names)
{
    names.clear();
    DIR *d = opendir(path.c_str());
    if (!d)
        return false;
    read_names(d, names);
    return true;
}

} // namespace judge
