// A directory tree walked or emptied (tree.h), each directory of it listed by listing.h.
#include "tree.h"

#include "listing.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace judge {

namespace {

bool walk_below(int dir, const std::string &prefix,
                const std::function<bool(const TreeEntry &)> &visit, int depth)
{
    std::vector<std::string> names;
    bool ok = list_directory(dir, names);
    for (const std::string &name : names) {
        struct stat st;
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        std::string path = prefix + name;
        if (!visit(TreeEntry{dir, name.c_str(), path, st}) || !S_ISDIR(st.st_mode) || depth <= 0)
            continue;
        int sub = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
            ok = walk_below(sub, path + "/", visit, depth - 1) && ok;
            close(sub);
        }
    }
    return ok;
}

} // namespace

bool walk_tree(int dir, const std::function<bool(const TreeEntry &)> &visit, int max_depth)
{
    return walk_below(dir, "", visit, max_depth);
}

bool empty_tree(int dir)
{
    std::vector<std::string> names;
    bool ok = list_directory(dir, names);
    for (const std::string &name : names) {
        if (unlinkat(dir, name.c_str(), 0) == 0)
            continue;
        int sub = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
            fchmod(sub, 0700);
            ok = empty_tree(sub) && ok;
            close(sub);
        }
        ok = unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0 && ok;
    }
    return ok;
}

void remove_tree(const std::string &path)
{
    // Removes a file, or a link without touching its target; a directory fails here and is emptied
    // below.
    if (unlink(path.c_str()) == 0)
        return;
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        empty_tree(fd);
        close(fd);
    }
    rmdir(path.c_str());
}

} // namespace judge
