#include "files.h"

#include "fault.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

void list_below(const std::string &dir, const std::string &prefix, std::vector<std::string> &out)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return;
    std::vector<std::string> names;
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.')
            names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string &n : names) {
        std::string path = dir + "/" + n;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            list_below(path, prefix + n + "/", out);
        else if (is_regular(path))
            out.push_back(prefix + n);
    }
}

// Removes what the directory open as fd holds.
void empty_dir(int fd)
{
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return;
    }
    while (dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (unlinkat(dirfd(d), e->d_name, 0) == 0)
            continue;
        int sub = openat(dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
            fchmod(sub, 0700);
            empty_dir(sub);
        }
        unlinkat(dirfd(d), e->d_name, AT_REMOVEDIR);
    }
    closedir(d);
}

} // namespace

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
    list_below(dir, "", out);
    return out;
}

void make_parents(const std::string &path)
{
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

void remove_tree(const std::string &path)
{
    if (unlink(path.c_str()) == 0)
        return;
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        empty_dir(fd);
    rmdir(path.c_str());
}

std::string make_temp_dir(const std::string &prefix)
{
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

} // namespace judge
