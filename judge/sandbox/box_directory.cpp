// A run's directory (box_directory.h): made, staged, read and emptied through descriptors.
#include "box_directory.h"

#include "box_fault.h"
#include "listing.h"
#include "tree.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace judge::box {

namespace {

// Removes everything in a directory (without a sandbox, the run directory between runs).
void empty_directory(int dir)
{
    if (!empty_tree(dir))
        fail("emptying the run directory");
}

// How deep collect goes below the run directory.
constexpr int max_depth = 64;

} // namespace

int open_beneath(int dir, const std::string &path, int flags, mode_t mode)
{
    struct open_how how = {};
    how.flags = (unsigned long long)(flags | O_NOFOLLOW | O_CLOEXEC);
    how.mode = (flags & O_CREAT) ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return (int)syscall(SYS_openat2, dir, path.c_str(), &how, sizeof how);
}

int make_run_directory(const Options &opt, const wire::Run &run, int &mount)
{
    if (opt.plain_dir) {
        int dir = open(opt.plain_dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0)
            fail("opening the run directory");
        empty_directory(dir);
        return dir;
    }
    int fs = fsopen("tmpfs", FSOPEN_CLOEXEC);
    std::string size = std::to_string(run.room_bytes), inodes = opt.build ? "16384" : "1024";
    if (fs < 0 || fsconfig(fs, FSCONFIG_SET_STRING, "size", size.c_str(), 0) != 0 ||
        fsconfig(fs, FSCONFIG_SET_STRING, "nr_inodes", inodes.c_str(), 0) != 0 ||
        fsconfig(fs, FSCONFIG_SET_STRING, "mode", "0755", 0) != 0 ||
        fsconfig(fs, FSCONFIG_CMD_CREATE, nullptr, nullptr, 0) != 0)
        fail("making the run directory");
    // The mount's own descriptor (a path alone, which the run's init mounts; closed while the
    // mount is nowhere, it would end it) and the directory's, which reads it.
    mount = fsmount(fs, FSMOUNT_CLOEXEC, MOUNT_ATTR_NOSUID | MOUNT_ATTR_NODEV);
    int dir = mount < 0 ? -1 : openat(mount, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        fail("making the run directory");
    close(fs);
    return dir;
}

void remove_run_directory(const Options &opt, int dir, int mount)
{
    if (opt.plain_dir)
        empty_directory(dir);
    close(dir);
    if (mount >= 0)
        close(mount);
}

int stage(int dir, const std::string &name, int from)
{
    for (size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1))
        if (mkdirat(dir, name.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST)
            fail("making the directory of " + name);
    struct stat st;
    if (fstat(from, &st) != 0)
        fail("reading " + name);
    int to = open_beneath(dir, name, O_RDWR | O_CREAT | O_EXCL, st.st_mode & 0755);
    if (to < 0 || wire::copy_bytes(from, to, LLONG_MAX) < 0)
        fail("copying " + name + " into the run directory");
    return to;
}

bool watch_reads(int input, int dir)
{
    struct statvfs fs;
    struct timespec times[2] = {{0, 0}, {0, UTIME_OMIT}};
    return fstatvfs(dir, &fs) == 0 && !(fs.f_flag & ST_NOATIME) && futimens(input, times) == 0;
}

bool was_read(int input)
{
    struct stat st;
    return fstat(input, &st) != 0 || st.st_atim.tv_sec != 0 || st.st_atim.tv_nsec != 0;
}

std::vector<std::string> top_names(const Options &opt)
{
    std::vector<std::string> all, names;
    if (!opt.files_dir)
        return names;
    if (!list_directory(std::string(opt.files_dir), all))
        fail("reading the program's files");
    for (const std::string &name : all)
        if (name[0] != '.')
            names.push_back(name);
    return names;
}

void link_program(const Options &opt, int dir, const std::string &answer_name)
{
    for (const std::string &name : opt.files)
        if (name != answer_name &&
            symlinkat((std::string(opt.files_dir) + "/" + name).c_str(), dir, name.c_str()) != 0 &&
            errno != EEXIST)
            fail("linking the program's files into the run directory");
}

std::vector<int> open_answer(int dir, const std::string &answer_name, bool interactive,
                             Answer &answer)
{
    std::vector<int> fds;
    answer = Answer::stdout_stream;
    if (!answer_name.empty() && !interactive) {
        int fd = open_beneath(dir, answer_name, O_RDONLY | O_NONBLOCK);
        struct stat st;
        if (fd < 0)
            answer = errno == ENOENT ? Answer::missing : Answer::other;
        else if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            answer = Answer::other;
        else
            answer = Answer::regular;
        if (answer == Answer::regular)
            fds.push_back(fd);
        else if (fd >= 0)
            close(fd);
    }
    return fds;
}

void collect(int dir)
{
    bool read = walk_tree(dir, [](const TreeEntry &e) {
        if (!S_ISREG(e.st.st_mode))
            return S_ISDIR(e.st.st_mode);
        int fd = openat(e.at, e.name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            !wire::send(sock, wire::file, e.path, {fd}))
            fail("sending a collected file");
        if (fd >= 0)
            close(fd);
        return false;
    }, max_depth);
    if (!read)
        fail("reading the run directory");
}

} // namespace judge::box
