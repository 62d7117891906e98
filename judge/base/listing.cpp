// The names in one directory (listing.h).
#include "listing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace judge {

bool list_directory(int dir, std::vector<std::string> &names)
{
    names.clear();
    // Read through dir itself, from its start: a stream of its own (dup and fdopendir) cost
    // a dup, an fstat, two fcntl and a close more for each listing, such as the emptying of
    // the feedback directory before every test.
    if (lseek(dir, 0, SEEK_SET) < 0)
        return false;
    std::vector<char> buf(32 << 10);
    for (ssize_t n; (n = getdents64(dir, buf.data(), buf.size())) != 0;) {
        if (n < 0)
            return false;
        for (ssize_t at = 0; at < n;) {
            const auto *e = reinterpret_cast<const struct dirent64 *>(buf.data() + at);
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
            at += e->d_reclen;
        }
    }
    std::sort(names.begin(), names.end());
    return true;
}

bool list_directory(const std::string &path, std::vector<std::string> &names)
{
    names.clear();
    int dir = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    bool listed = list_directory(dir, names);
    int e = errno;
    close(dir);
    errno = e;
    return listed;
}

} // namespace judge
