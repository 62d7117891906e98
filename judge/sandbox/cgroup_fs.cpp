// The cgroup file system as both versions use it (cgroup_fs.h).
#include "cgroup_fs.h"

#include "listing.h"
#include "text.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge::cgroup {

const std::string hierarchy = "/sys/fs/cgroup";

std::string read_small(const std::string &path)
{
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "re")) {
        char buf[4096];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        text.assign(buf, n);
        std::fclose(f);
    }
    return text;
}

bool write_text(const std::string &path, const std::string &text)
{
    int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
    close(fd);
    return ok;
}

std::string unique_name()
{
    static std::atomic<int> counter{0};
    return "judge." + std::to_string(getpid()) + "." + std::to_string(counter++);
}

bool has_word(const std::string &text, const char *word)
{
    size_t n = std::strlen(word);
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if ((at == 0 || text[at - 1] == ' ') &&
            (at + n == text.size() || text[at + n] == ' ' || text[at + n] == '\n'))
            return true;
    return false;
}

bool may_make(const std::string &parent, bool v2)
{
    std::string dir = parent + "/" + unique_name();
    if (mkdir(dir.c_str(), 0755) != 0)
        return false;
    std::string controllers = v2 ? read_small(dir + "/cgroup.controllers") : "memory pids";
    rmdir(dir.c_str());
    return has_word(controllers, "memory") && has_word(controllers, "pids");
}

void remove_stale(const std::string &parent)
{
    std::vector<std::string> names;
    list_directory(parent, names);
    for (const std::string &name : names) {
        char *end = nullptr;
        if (name.compare(0, 6, "judge.") != 0)
            continue;
        long pid = std::strtol(name.c_str() + 6, &end, 10);
        if (pid > 0 && pid != getpid() && *end == '.' && kill((pid_t)pid, 0) != 0 && errno == ESRCH)
            rmdir((parent + "/" + name).c_str()); // a file of that name is no cgroup: refused
    }
}

int open_file(const std::string &path, int flags, std::string &error)
{
    int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0 && error.empty())
        error = errno_text("cannot open the cgroup file " + path);
    return fd;
}

bool open_files(Group &g, const std::vector<GroupFile> &files, std::string &error)
{
    for (const GroupFile &f : files) {
        std::string path = g.dirs[f.dir] + "/" + f.name;
        if (!f.optional || access(path.c_str(), F_OK) == 0)
            g.*f.fd = open_file(path, f.flags, error);
    }
    return error.empty();
}

bool put(int fd, long long value, const char *what, std::string &error)
{
    std::string text = value < 0 ? "max" : std::to_string(value);
    if (pwrite(fd, text.data(), text.size(), 0) == (ssize_t)text.size())
        return true;
    error = errno_text(std::string("cannot set the cgroup's ") + what);
    return false;
}

long long get_sum(int fd, std::initializer_list<const char *> keys)
{
    char buf[4096];
    ssize_t n = fd < 0 ? -1 : pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return -1;
    buf[n] = 0;
    long long sum = 0;
    for (const char *key : keys) {
        const char *at = buf;
        if (*key) {
            size_t k = std::strlen(key);
            for (at = buf; at && !(std::strncmp(at, key, k) == 0 && at[k] == ' ');) {
                at = std::strchr(at, '\n');
                at = at ? at + 1 : nullptr;
            }
            if (!at)
                return -1;
            at += k;
        }
        sum += std::strtoll(at, nullptr, 10);
    }
    return sum;
}

long long get(int fd, const char *key)
{
    return get_sum(fd, {key});
}

bool enter_dir(Group &g, const std::string &dir, std::string &error)
{
    struct stat st;
    if (stat(dir.c_str(), &st) != 0) {
        error = errno_text("cannot make the cgroup " + dir);
        return false;
    }
    g.dirs.push_back(dir);
    g.procs.push_back(open_file(dir + "/cgroup.procs", O_WRONLY, error));
    return true;
}

void close_files(Group &g)
{
    for (int *fd : {&g.limit, &g.memsw, &g.pids, &g.peak, &g.usage, &g.cpu, &g.events,
                    &g.force_empty, &g.stat}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    for (int fd : g.procs)
        close(fd);
    g.procs.clear();
}

void remove_dirs(const std::vector<std::string> &dirs)
{
    for (const std::string &dir : dirs)
        for (int tries = 0; rmdir(dir.c_str()) != 0 && errno == EBUSY && tries < 2000; tries++)
            usleep(1000);
}

bool set_limits(Group &g, long long memory, long long processes, std::string &error)
{
    if (memory != g.limit_set) {
        bool ok;
        if (g.memsw < 0)
            ok = put(g.limit, memory, "memory limit", error);
        else if (memory > g.limit_set)
            ok = put(g.memsw, memory, "memory+swap limit", error) &&
                 put(g.limit, memory, "memory limit", error);
        else
            ok = put(g.limit, memory, "memory limit", error) &&
                 put(g.memsw, memory, "memory+swap limit", error);
        if (!ok)
            return false;
        g.limit_set = memory;
    }
    if (processes >= 0 && processes != g.pids_set) {
        if (!put(g.pids, processes, "pids.max", error))
            return false;
        g.pids_set = processes;
    }
    return true;
}

long long round_up_mib(long long bytes)
{
    return (bytes + (1 << 20) - 1) / (1 << 20) * (1 << 20);
}

} // namespace judge::cgroup
