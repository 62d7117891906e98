#include "bwrap.h"

#include "paths.h"
#include "tree.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// The host's directories and files every sandbox shows read-only at their own paths (a
// directory that is a link, as the same link); /usr/local is hidden unless bound.
constexpr const char *system_dirs[] = {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"};
constexpr const char *system_files[] = {"/etc/ld.so.cache", "/etc/ld.so.conf", "/etc/ld.so.conf.d",
                                        "/etc/alternatives"};
constexpr const char *local = "/usr/local";

bool bound(const std::string &path, const std::vector<std::string> &binds)
{
    for (const std::string &b : binds)
        if (is_below(path, b))
            return true;
    return false;
}

} // namespace

// The order of the tests decides: a bind below /usr/local is shown although the rest of it is
// hidden, and /usr/local must be refused before system_dirs is tried, because it lies below /usr.
// With no binds, /usr/bin/x is shown and /usr/local/bin/x is not.
bool shown_in_sandbox(const std::string &path, const std::vector<std::string> &binds)
{
    if (bound(path, binds))
        return true;
    if (is_below(path, local))
        return false;
    for (const char *dir : system_dirs)
        if (is_below(path, dir))
            return true;
    for (const char *file : system_files)
        if (is_below(path, file))
            return true;
    return false;
}

std::string find_in_sandbox(const std::string &name, const std::vector<std::string> &binds)
{
    // The first on PATH may be one of the user's own (~/.cargo/bin/rustc): the search goes
    // on along PATH, then into the system's directories.
    std::vector<std::string> candidates = find_programs(name);
    if (name.find('/') == std::string::npos)
        for (const char *dir : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"})
            if (access((dir + name).c_str(), X_OK) == 0)
                candidates.push_back(dir + name);
    for (const std::string &found : candidates) {
        // The path itself is tried before what it links to, so a shown name is kept as found. A
        // link in a home directory to /usr/bin/gcc is not shown, but its target is, and the target
        // is returned.
        if (shown_in_sandbox(found, binds))
            return found;
        char *real = realpath(found.c_str(), nullptr);
        std::string target = real ? real : "";
        std::free(real);
        if (shown_in_sandbox(target, binds))
            return target;
    }
    return "";
}

bool stage(const std::string &root, Staged &staged)
{
    int dir = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    bool ok = true;
    walk_tree(dir, [&](const TreeEntry &e) {
        std::string name = "/" + e.path;
        if (S_ISDIR(e.st.st_mode)) {
            staged.dirs.push_back(name);
            return true;
        }
        if (S_ISREG(e.st.st_mode)) {
            int fd = openat(e.at, e.name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            // One failure keeps ok false for the rest of the walk. The limit is tested before the
            // file is added, so exactly most_program_files are accepted. Descriptors opened before
            // or after a failure stay in staged.files, for the caller to close.
            ok = ok && fd >= 0 && staged.files.size() < most_program_files;
            if (fd >= 0)
                staged.files.emplace_back(name, fd);
            staged.executable.push_back((e.st.st_mode & 0111) != 0);
        }
        return false;
    });
    close(dir);
    return ok;
}

// bubblewrap's arguments: the system's directories and the binds read-only, the masks, a
// /dev of harmless devices, /proc (judge-box's; each run mounts its own), judge-box
// (descriptor 5) and the program's files (descriptors from 6) copied in, /box for the runs,
// a read-only root.
std::vector<std::string> bwrap_arguments(const BoxConfig &config, const std::string &bwrap,
                                         bool cgroups, const Staged &staged)
{
    std::vector<std::string> a = {bwrap, "--unshare-all", "--unshare-user", "--die-with-parent",
                                  "--new-session", "--as-pid-1", "--cap-add", "CAP_SYS_ADMIN",
                                  "--cap-add", "CAP_SETPCAP", "--clearenv",
                                  "--setenv", "PATH", "/usr/local/bin:/usr/bin:/bin",
                                  "--setenv", "HOME", "/box"};
    for (const std::string &e : config.env) {
        size_t eq = e.find('=');
        a.insert(a.end(), {"--setenv", e.substr(0, eq), eq == std::string::npos ? "" : e.substr(eq + 1)});
    }
    std::vector<std::string> read_only;  // tmpfs masks, remounted read-only at the end
    auto mask = [&](const std::string &path) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0)
            return;
        if (S_ISDIR(st.st_mode)) {
            a.insert(a.end(), {"--tmpfs", path});
            read_only.push_back(path);
        } else {
            a.insert(a.end(), {"--ro-bind", "/dev/null", path});
        }
    };
    for (const char *dir : system_dirs) {
        struct stat st;
        char target[PATH_MAX];
        ssize_t n;
        if (lstat(dir, &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode) && (n = readlink(dir, target, sizeof target - 1)) > 0)
            a.insert(a.end(), {"--symlink", std::string(target, (size_t)n), dir});
        else if (S_ISDIR(st.st_mode))
            a.insert(a.end(), {"--ro-bind", dir, dir});
    }
    if (!bound(local, config.binds))
        mask(local);
    for (const char *file : system_files)
        if (access(file, F_OK) == 0)
            a.insert(a.end(), {"--ro-bind", file, file});
    for (const std::string &b : config.binds)
        a.insert(a.end(), {"--ro-bind", b, b});
    for (const std::string &m : config.masks)
        if (shown_in_sandbox(m, config.binds))
            mask(m);
    a.insert(a.end(), {"--size", "65536", "--tmpfs", "/dev"});
    for (const char *dev : {"/dev/null", "/dev/zero", "/dev/full", "/dev/random", "/dev/urandom"})
        a.insert(a.end(), {"--dev-bind", dev, dev});
    a.insert(a.end(), {"--symlink", "/proc/self/fd", "/dev/fd",
                       "--symlink", "/proc/self/fd/0", "/dev/stdin",
                       "--symlink", "/proc/self/fd/1", "/dev/stdout",
                       "--symlink", "/proc/self/fd/2", "/dev/stderr", "--remount-ro", "/dev",
                       "--proc", "/proc"});
    a.insert(a.end(), {"--dir", "/judge", "--perms", "0555", "--file",
                       "5", "/judge/box"});
    if (!config.program_dir.empty()) {
        a.insert(a.end(), {"--dir", "/judge/program"});
        for (const std::string &dir : staged.dirs)
            a.insert(a.end(), {"--dir", "/judge/program" + dir});
        for (size_t i = 0; i < staged.files.size(); i++)
            a.insert(a.end(), {"--perms", staged.executable[i] ? "0555" : "0444", "--file",
                               std::to_string(first_staged_fd + (int)i),
                               "/judge/program" + staged.files[i].first});
    }
    a.insert(a.end(), {"--dir", "/box"});
    for (const std::string &path : read_only)
        a.insert(a.end(), {"--remount-ro", path});
    a.insert(a.end(), {"--remount-ro", "/", "/judge/box"});
    if (config.purpose == Purpose::build)
        a.push_back("-b");
    if (cgroups)
        a.push_back("-c");
    if (!config.program_dir.empty())
        a.insert(a.end(), {"-p", "/judge/program"});
    a.push_back("--");
    a.insert(a.end(), config.command.begin(), config.command.end());
    return a;
}

// Without a sandbox: judge-box in run_dir, and each argument's leading /judge/program
// standing for program_dir.
std::vector<std::string> plain_arguments(const BoxConfig &config, const std::string &box,
                                         const std::string &run_dir)
{
    std::vector<std::string> a = {box, "-n", run_dir};
    if (config.purpose == Purpose::build)
        a.push_back("-b");
    if (!config.program_dir.empty())
        a.insert(a.end(), {"-p", config.program_dir});
    a.push_back("--");
    for (std::string arg : config.command) {
        // 14 is the length of "/judge/program": with a program_dir of /srv/p, /judge/program/main
        // becomes /srv/p/main. arg is a copy, so config.command keeps the sandbox's paths.
        if (is_below(arg, "/judge/program") && !config.program_dir.empty())
            arg = config.program_dir + arg.substr(14);
        a.push_back(arg);
    }
    return a;
}

} // namespace judge
