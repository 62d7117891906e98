#include "exchange.h"

#include "cgroup.h"
#include "clock.h"
#include "judge_limits.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

// Refuses a path that by its text could leave the directory it is joined to: "a/b.txt" passes,
// while "/a", "a//b", "a/" and "a/../b" do not. Symbolic links are not looked at here; keep_file
// refuses them as it opens.
bool valid_name(const std::string &name)
{
    if (name.empty() || name[0] == '/')
        return false;
    for (size_t start = 0;;) {
        size_t end = name.find('/', start);
        std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// A pipe, a device or a descriptor that fstat refuses counts as 0, so compose adds nothing to the
// staged bytes for it.
long long size_of(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? (long long)st.st_size : 0;
}

// A file judge-box copies into the run directory: its size, its pages read ahead here, so
// that its page cache is charged to judge's cgroup rather than to the box's. Under cgroup v1
// the box's file cache is emptied (memory.force_empty, some 0.8 ms of reclaim) before the
// next run, which evicts the file: a package's inputs were read and charged to the box again
// and emptied again test after test.
long long staged_size(int fd)
{
    posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED); // advice: nothing fails without it
    return size_of(fd);
}

// One output of a run (its standard output or error): drained into judge's file, at most
// limit bytes kept.
struct Drain {
    // Either may be -1: from becomes so at the end of the output, and without a to the bytes are
    // counted but not written.
    int from = -1, to = -1;
    // got counts every byte read, kept at most limit, which is one byte past the output limit so
    // that an output of exactly that limit differs from a longer one.
    long long limit = 0, got = 0, kept = 0;
    bool failed = false;
};

// Reads what is there; false at the end of the output.
bool drain(Drain &d)
{
    char buf[1 << 16];
    ssize_t n = read(d.from, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return true;
    if (n <= 0) {
        close(d.from);
        d.from = -1;
        return false;
    }
    d.got += n;
    // With limit 101 and kept 90, a read of 50 bytes keeps 11. At 101 nothing more is kept, but
    // reading goes on, since a full pipe would block the program.
    long long keep = std::min<long long>(n, d.limit - d.kept);
    if (keep > 0 && d.to >= 0) {
        for (long long done = 0; done < keep;) {
            ssize_t w = write(d.to, buf + done, (size_t)(keep - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                // Remembered rather than returned, because the pipe must still be emptied;
                // exchange passes it on as write_failed.
                d.failed = true;
                break;
            }
            done += w;
        }
    }
    // Counted even without a destination or after a failed write, so this is the output's capped
    // length, not the file's.
    if (keep > 0)
        d.kept += keep;
    return true;
}

// Copies one collected file into judge's directory, under its relative path, within the
// room left (each file taking at least a block of it).
void keep_file(int dir, const std::string &path, int from, long long &room)
{
    if (room <= 0 || !valid_name(path))
        return;
    // A duplicate, so that each step down can close the directory it leaves without closing the
    // caller's.
    int at = fcntl(dir, F_DUPFD_CLOEXEC, 0);
    for (size_t start = 0, slash; at >= 0 && (slash = path.find('/', start)) != std::string::npos;
         start = slash + 1) {
        std::string part = path.substr(start, slash - start);
        // The result is ignored because an earlier file may have made the directory. The open
        // decides, and its O_NOFOLLOW turns away a link in the directory's place.
        mkdirat(at, part.c_str(), 0755);
        int sub = openat(at, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(at);
        at = sub;
    }
    if (at < 0)
        return;
    struct stat st;
    // Judge can always read and write its copy, and set-user-ID bits and others' write permission
    // are dropped: 0444 becomes 0644, and 04777 becomes 0755.
    mode_t mode = fstat(from, &st) == 0 ? (st.st_mode & 0755) | 0600 : 0644;
    // O_EXCL makes a path sent twice keep its first copy. Without a slash rfind gives npos, and
    // adding 1 wraps to 0, the whole path.
    int to = openat(at, path.substr(path.rfind('/') + 1).c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    close(at);
    if (to < 0)
        return;
    // A 10-byte file still uses up 4096 of the room, which bounds the number of files as well as
    // their bytes.
    room -= std::max(wire::copy_bytes(from, to, room), 4096LL);
    close(to);
}

// The answer file judge-box sent: copied into judge's file (at most the output limit and a
// byte), or only measured; then closed.
void take_answer(const RunRequest &request, int answer_fd, Exchanged &x)
{
    x.answer_bytes = request.answer_fd >= 0
                         ? wire::copy_bytes(answer_fd, request.answer_fd, request.limits.output_bytes + 1)
                         : size_of(answer_fd);
    if (x.answer_bytes < 0)
        x.answer_error = errno_text("cannot copy the answer");
    close(answer_fd);
}

// Waits for judge-box to have staged the run; then the run's outputs are drained from the
// pipes it sends.
bool await_ready(Instance &s, const RunRequest &request, const Composed &c, Drain &out,
                 Drain &err, std::string &error)
{
    wire::Message m;
    if (!wire::send(s.sock, wire::request, c.body, c.fds)) {
        error = errno_text("cannot send the run to judge-box");
        return false;
    }
    int got = wire::receive(s.sock, m);
    // An interactive run brings one pipe, standard error; any other brings two, standard output
    // first. The count is checked before the indexing below relies on it.
    if (got != 1 || m.kind != wire::ready || m.fds.size() != (c.interactive ? 1u : 2u)) {
        wire::close_all(m.fds);
        error = "judge-box failed to prepare the run" +
                (m.kind == wire::fault ? ": " + m.body : std::string());
        return false;
    }
    out.from = c.interactive ? -1 : m.fds[0];
    err.from = m.fds.back();
    // When the answer is a named file, standard output is still drained and counted, but written
    // nowhere.
    out.to = request.answer_name.empty() ? request.answer_fd : -1;
    err.to = request.stderr_fd;
    out.limit = err.limit = request.limits.output_bytes + 1;
    return true;
}

// Drains the outputs and receives the collected files until the report, then the outputs'
// ends (every writer is gone by then).
bool drain_run(Instance &s, const RunRequest &request, const Composed &c, Drain &out,
               Drain &err, Exchanged &x, int &answer_fd, std::string &error)
{
    const Limits &lim = request.limits;
    cgroup::Group &cg = s.cgroup;
    long long room = lim.disk_bytes + c.staged;
    double backstop = x.started + lim.wall_seconds + backstop_seconds;
    bool stop_sent = false;
    while (out.from >= 0 || err.from >= 0 || (!x.reported && !x.gone)) {
        bool running = !x.reported && !x.gone;
        struct pollfd p[4] = {{running ? s.sock : -1, POLLIN, 0},
                              {out.from, POLLIN, 0}, {err.from, POLLIN, 0},
                              {running && !stop_sent ? request.stop_fd : -1, POLLIN, 0}};
        double left = backstop - monotonic_seconds();
        if (left <= 0 && !x.gone) {
            x.fault = "judge-box did not end the run in time";
            kill(s.pid, SIGKILL);
            x.gone = true;
            backstop = monotonic_seconds() + 10;
            continue;
        }
        if (left <= 0)
            break;
        int wait_ms = (int)std::ceil(left * 1000);
        if (cg.version != 0 && cgroup::samples(cg)) {
            cgroup::sample(cg);
            wait_ms = std::min(wait_ms, 10);
        }
        if (poll(p, 4, wait_ms) < 0 && errno != EINTR) {
            error = errno_text("poll");
            return false;
        }
        if (p[1].revents)
            drain(out);
        if (p[2].revents)
            drain(err);
        // An output past the limit is kept no further, and the run goes on, as judging
        // systems let it: one that floods without end runs out of time, which is then its
        // verdict; standard output past the limit is otherwise OUTPUT LIMIT EXCEEDED, and
        // standard error, which is no answer, is only cut.
        if (out.got > lim.output_bytes)
            x.output_exceeded = true;
        if (p[3].revents) {
            stop_sent = true;
            if (!wire::send(s.sock, wire::stop, "", {})) {
                error = errno_text("cannot stop the run");
                return false;
            }
        }
        if (!p[0].revents)
            continue;
        wire::Message msg;
        int r = wire::receive(s.sock, msg);
        if (r != 1 || msg.kind == wire::fault) {
            x.gone = true;
            x.fault = r == 1 ? msg.body : "judge-box ended during the run";
            kill(s.pid, SIGKILL);
        } else if (msg.kind == wire::file && msg.fds.size() == 1 && request.collect_dir_fd >= 0) {
            keep_file(request.collect_dir_fd, msg.body, msg.fds[0], room);
        } else if (msg.kind == wire::report && msg.body.size() == sizeof x.ended) {
            std::memcpy(&x.ended, msg.body.data(), sizeof x.ended);
            x.reported = true;
            if (!msg.fds.empty()) {
                answer_fd = msg.fds[0];
                msg.fds.erase(msg.fds.begin());
            }
        }
        wire::close_all(msg.fds);
    }
    return true;
}

} // namespace

bool well_formed(const RunRequest &request)
{
    bool interactive = request.stdin_pipe >= 0 || request.stdout_pipe >= 0;
    bool names_ok = (request.input_name.empty() || valid_name(request.input_name)) &&
                    (request.answer_name.empty() || valid_name(request.answer_name));
    for (const auto &file : request.files)
        names_ok = names_ok && valid_name(file.first) && file.second >= 0;
    // One pipe alone is refused: an interactive run needs both.
    return names_ok && !(interactive && (request.stdin_pipe < 0 || request.stdout_pipe < 0));
}

Composed compose(const RunRequest &request, bool address_limit)
{
    const Limits &lim = request.limits;
    Composed c;
    c.interactive = request.stdin_pipe >= 0 || request.stdout_pipe >= 0;
    wire::Run run = {};
    run.cpu_seconds = lim.cpu_seconds;
    run.wall_seconds = lim.wall_seconds;
    run.memory_bytes = lim.memory_bytes;
    run.address_bytes = address_space_of(lim);
    run.output_bytes = lim.output_bytes;
    run.processes = lim.processes;
    run.has_input = request.input_fd >= 0;
    run.input_on_stdin = run.has_input && request.input_name.empty();
    run.interactive = c.interactive;
    run.collect = request.collect_dir_fd >= 0;
    run.read_only = request.read_only;
    run.address_limit = address_limit;
    if (run.has_input) {
        c.fds.push_back(request.input_fd);
        c.staged += staged_size(request.input_fd);
    }
    for (const auto &file : request.files) {
        c.fds.push_back(file.second);
        c.staged += staged_size(file.second);
    }
    if (c.interactive)
        c.fds.insert(c.fds.end(), {request.stdin_pipe, request.stdout_pipe});
    run.file_count = (int)request.files.size();
    run.room_bytes = lim.disk_bytes + c.staged + 4096 * (long long)(request.files.size() + 1);
    c.room_bytes = run.room_bytes;
    wire::put_bytes(c.body, &run, sizeof run);
    wire::put_string(c.body, request.input_name);
    wire::put_string(c.body, request.answer_name);
    for (const auto &file : request.files)
        wire::put_string(c.body, file.first);
    return c;
}

bool exchange(Instance &s, const RunRequest &request, const Composed &c, Exchanged &x,
              std::string &error)
{
    Drain out, err;
    int answer_fd = -1;
    bool ok = await_ready(s, request, c, out, err, error) &&
              (s.cgroup.version == 0 ||
               cgroup::start(s.cgroup, request.limits.memory_bytes, error));
    // Taken after staging and just before go, so that the time spent copying files in does not
    // count towards the backstop.
    x.started = monotonic_seconds();
    if (ok && !wire::send(s.sock, wire::go, "", {})) {
        error = errno_text("cannot start the run");
        ok = false;
    }
    ok = ok && drain_run(s, request, c, out, err, x, answer_fd, error);
    for (Drain *d : {&out, &err})
        if (d->from >= 0)
            close(d->from);
    // Standard output's length stands as the answer's unless judge-box sent an answer file, whose
    // size then replaces it.
    x.answer_bytes = out.kept;
    if (answer_fd >= 0 && ok)
        take_answer(request, answer_fd, x);
    else if (answer_fd >= 0)
        close(answer_fd);
    x.write_failed = out.failed || err.failed;
    if (!ok || x.gone)
        end_box(s);
    return ok;
}

} // namespace judge
