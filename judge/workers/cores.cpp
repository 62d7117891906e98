#include "cores.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// Shared by every user's judge, as /tmp is; judge makes it sticky and writable by all.
const char lock_dir[] = "/tmp/judging-kit-cores";
constexpr mode_t lock_dir_mode = 01777;

std::vector<int> allowed()
{
    cpu_set_t set;
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; c++)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    return cpus;
}

// The lock directory, made if missing and open, when locks may be taken in it: a directory
// itself (no link followed) that root or this user owns, of judge's mode, so that no other
// user can have replaced it or what it holds by something else. Else -1, and why.
int open_lock_dir(std::string &why)
{
    mode_t old = umask(0);
    int made = mkdir(lock_dir, lock_dir_mode);
    int error = errno;
    umask(old);
    if (made != 0 && error != EEXIST) {
        why = std::string(lock_dir) + ": " + std::strerror(error);
        return -1;
    }
    int dir = open(lock_dir, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        why = std::string(lock_dir) + (errno == ELOOP || errno == ENOTDIR
                                           ? " is no directory (a symbolic link or a file)"
                                           : std::string(": ") + std::strerror(errno));
        return -1;
    }
    struct stat st;
    if (fstat(dir, &st) != 0 || (st.st_uid != 0 && st.st_uid != geteuid()) ||
        (st.st_mode & 07777) != lock_dir_mode) {
        char text[160];
        std::snprintf(text, sizeof text, " is user %u's, of mode %o, not root's or this user's of mode %o",
                      (unsigned)st.st_uid, (unsigned)(st.st_mode & 07777), (unsigned)lock_dir_mode);
        why = lock_dir + std::string(text);
        close(dir);
        return -1;
    }
    return dir;
}

// Claims core c: true when this process now holds its lock, a regular file of one link in
// the lock directory (a FIFO, a device, a link or a file linked elsewhere is refused, and
// nothing is opened that could block). The descriptor stays open.
bool claim(int dir, int c, std::string &refused)
{
    std::string name = std::to_string(c);
    int fd = openat(dir, name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                    0444);
    if (fd < 0 && errno == ELOOP)
        refused += " " + name;
    if (fd < 0)
        return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        refused += " " + name;
        close(fd);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    close(fd);
    return false;
}

} // namespace

int default_workers(long long memory_bytes)
{
    long long cores = (long long)allowed().size();
    long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    long long fit = pages > 0 && page > 0 && memory_bytes > 0
                        ? (long long)pages * page / memory_bytes
                        : cores;
    return (int)std::max(1LL, std::min(cores, fit));
}

std::vector<int> claim_cores(int workers, std::string &unclaimed)
{
    std::vector<int> cpus = allowed(), cores;
    if (cpus.empty())
        return std::vector<int>((size_t)workers, -1);
    int dir = open_lock_dir(unclaimed);
    if (dir < 0) {
        unclaimed += ": no core claimed";
        return std::vector<int>((size_t)workers, -1);
    }
    std::string refused;
    size_t start = (size_t)getpid() % cpus.size();
    for (size_t k = 0; k < cpus.size() && (int)cores.size() < workers; k++) {
        size_t i = (start + k) % cpus.size();
        if (claim(dir, cpus[i], refused))
            cores.push_back(cpus[i]);
    }
    close(dir);
    if (!refused.empty())
        unclaimed = std::string(lock_dir) + ": lock files that are no regular file of their own" +
                    refused + ": those cores not claimed";
    // The rest share: round the cores from where this judge started.
    for (size_t k = 0; (int)cores.size() < workers; k++)
        cores.push_back(cpus[(start + k) % cpus.size()]);
    return cores;
}

} // namespace judge
