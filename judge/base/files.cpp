#include "files.h"

#include "fault.h"
#include "text.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

bool is_dir(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_regular(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> list_files(const std::string &dir)
{
    std::vector<std::string> out;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return out;
    walk_tree(fd, [&](const TreeEntry &e) {
        if (e.name[0] == '.')
            return false;
        // The entry's own status describes a link as a link, so a second lookup that follows it
        // tells whether it leads to a regular file.
        struct stat target;
        if (S_ISREG(e.st.st_mode) ||
            (S_ISLNK(e.st.st_mode) && fstatat(e.at, e.name, &target, 0) == 0 &&
             S_ISREG(target.st_mode)))
            out.push_back(e.path);
        return S_ISDIR(e.st.st_mode);
    });
    close(fd);
    return out;
}

void make_parents(const std::string &path)
{
    // Starts at 1 to pass over a leading '/'. For "a/b/c.txt" it makes "a", then "a/b". Results
    // are ignored, since a directory often exists already.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

void copy_file(const std::string &from, const std::string &to, unsigned mode)
{
    std::string text = read_file(from, 1LL << 30);
    make_parents(to);
    FILE *f = std::fopen(to.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0)
        fault("cannot copy " + from + " to " + to + ": " + std::strerror(errno));
    chmod(to.c_str(), mode);
}

std::string make_temp_dir(const std::string &prefix)
{
    // mkdtemp replaces the six X in place, so name holds the real path afterwards.
    std::string name = prefix + ".XXXXXX";
    if (!mkdtemp(name.data()))
        fault("cannot make a scratch directory " + name + ": " + std::strerror(errno));
    return name;
}

std::string real_path(const std::string &path)
{
    char *real = realpath(path.c_str(), nullptr);
    std::string out = real ? real : "";
    std::free(real);
    return out;
}

int open_or_fail(const std::string &path, int flags)
{
    int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        fault("cannot open " + path + ": " + std::strerror(errno));
    return fd;
}

void write_text_file(const std::string &path, const std::string &text)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fault("cannot write " + path + ": " + std::strerror(errno));
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Saves errno before close can change it; a write of 0 bytes sets none, so it is
            // reported as a full disk.
            int error = n < 0 ? errno : ENOSPC;
            close(fd);
            fault("cannot write " + path + ": " + std::strerror(error));
        }
        done += (size_t)n;
    }
    if (close(fd) != 0)
        fault("cannot write " + path + ": " + std::strerror(errno));
}

void end_at_offset(int fd, const std::string &path)
{
    off_t end = lseek(fd, 0, SEEK_CUR);
    struct stat st;
    if (end < 0 || fstat(fd, &st) != 0 || (st.st_size > end && ftruncate(fd, end) != 0))
        fault("cannot cut " + path + " to its length: " + std::strerror(errno));
}

long long written_to(int fd)
{
    off_t at = fd >= 0 ? lseek(fd, 0, SEEK_CUR) : -1;
    return at > 0 ? (long long)at : 0;
}

} // namespace judge
