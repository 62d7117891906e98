#include "paths.h"

#include "fault.h"
#include "files.h"
#include "listing.h"
#include "tree.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

std::vector<std::string> names_in(const std::string &dir)
{
    std::vector<std::string> all, names;
    if (!list_directory(dir, all))
        fault(dir + ": cannot be read: " + std::strerror(errno));
    for (const std::string &name : all)
        if (name[0] != '.' && name[0] != '-')
            names.push_back(name);
    return names;
}

void check_inside(const std::string &package_dir, const std::string &path)
{
    std::string target = real_path(path);
    if (target.empty())
        return;
    if (!is_below(target, package_dir))
        fault(path + ": a link that leads outside the package (to " + target + ")");
}

void check_entry_inside(const std::string &package_dir, const std::string &path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode))
        return; // in its directory, which is inside
    check_inside(package_dir, path);
}

void check_tree_inside(const std::string &package_dir, const std::string &path)
{
    check_inside(package_dir, path);
    struct stat st;
    // lstat does not follow a final link, so a path that is itself a link stops here, its target
    // already checked.
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    // O_NOFOLLOW makes the open fail if the directory has been replaced by a link since the lstat.
    int dir = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    bool read = dir >= 0 && walk_tree(dir, [&](const TreeEntry &e) {
        if (S_ISLNK(e.st.st_mode))
            check_inside(package_dir, path + "/" + e.path);
        return S_ISDIR(e.st.st_mode);
    });
    if (dir >= 0)
        close(dir);
    if (!read)
        fault(path + ": cannot be read: " + std::strerror(errno));
}

bool readable_file(const std::string &path)
{
    // access alone would also accept a readable directory.
    return access(path.c_str(), R_OK) == 0 && is_regular(path);
}

bool ends_with(const std::string &s, const std::string &tail)
{
    // The size test comes first because the unsigned subtraction would wrap when tail is longer
    // than s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace judge
