// Tests of the sandbox (sandbox.h, judge-box): the hostile programs of tests/box/ each run
// in a Box of their own and must be caught, whatever this user (root with cgroups, or
// nobody without, when tests/as-nobody runs this), and honest runs must get their answers.
// BOX_FIXTURES names the fixtures' directory, JUDGE_BOX judge-box; both are copied first
// into a directory whose name holds a space, quotes and a non-ASCII letter.
#include "registry.h"
#include "sandbox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace judge;

std::string fixtures, judge_box;

// A copy of the fixtures and of judge-box, readable by every user, removed at the end.
class Fixtures : public ::testing::Environment {
public:
    void SetUp() override
    {
        const char *from = std::getenv("BOX_FIXTURES"), *box = std::getenv("JUDGE_BOX");
        ASSERT_TRUE(from && box) << "BOX_FIXTURES and JUDGE_BOX must be set";
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/box test.XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        fixtures = dir + "/fixtures 'q' \"é\"";
        judge_box = dir + "/judge-box";
        std::string copy = "cp -R '" + std::string(from) + "' \"$0\" && cp '" + box +
                           "' \"$1\" && chmod -R a+rX \"$2\"";
        pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", copy.c_str(), fixtures.c_str(), judge_box.c_str(),
                  dir.c_str(), (char *)nullptr);
            _exit(127);
        }
        int status;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_EQ(status, 0) << "cannot copy the fixtures";
    }
    void TearDown() override
    {
        std::string rm = "rm -rf \"$0\"";
        if (fork() == 0) {
            execl("/bin/sh", "sh", "-c", rm.c_str(), dir.c_str(), (char *)nullptr);
            _exit(127);
        }
        wait(nullptr);
    }

private:
    std::string dir;
};

const auto *const environment = ::testing::AddGlobalTestEnvironment(new Fixtures);

bool cgroups() { return Box::accounting().cgroups; }

// A file in memory, for an input or to receive an output.
int memory_file(const std::string &text = "")
{
    int fd = memfd_create("box-test", MFD_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
    lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string contents(int fd)
{
    std::string text;
    char buf[4096];
    for (ssize_t n, at = 0; (n = pread(fd, buf, sizeof buf, at)) > 0; at += n)
        text.append(buf, (size_t)n);
    return text;
}

BoxConfig config_for(std::vector<std::string> command, Purpose purpose = Purpose::solution)
{
    BoxConfig config;
    config.purpose = purpose;
    config.command = std::move(command);
    config.program_dir = fixtures;
    config.box_program = judge_box;
    return config;
}

std::unique_ptr<Box> start(const BoxConfig &config)
{
    std::string error;
    std::unique_ptr<Box> box = Box::start(config, error);
    EXPECT_TRUE(box) << error;
    return box;
}

struct Outcome {
    RunReport report;
    std::string answer, err;
};

// One run of a box: the input on standard input (or as input_name), the answer from
// standard output (or answer_name).
Outcome run(Box &box, const std::string &input, Limits limits = {},
            const std::string &input_name = "", const std::string &answer_name = "")
{
    RunRequest request;
    request.limits = limits;
    request.input_fd = memory_file(input);
    request.input_name = input_name;
    request.answer_name = answer_name;
    request.answer_fd = memory_file();
    request.stderr_fd = memory_file();
    Outcome o;
    o.report = box.run(request);
    o.answer = contents(request.answer_fd);
    o.err = contents(request.stderr_fd);
    for (int fd : {request.input_fd, request.answer_fd, request.stderr_fd})
        close(fd);
    EXPECT_TRUE(o.report.ok) << o.report.error;
    return o;
}

Limits limits(double cpu, double wall, long long memory_mb, long long output_mb = 8)
{
    Limits l;
    l.cpu_seconds = cpu;
    l.wall_seconds = wall;
    l.memory_bytes = memory_mb << 20;
    l.output_bytes = output_mb << 20;
    return l;
}

// A regular file below dir (a few levels deep), or "".
std::string some_file(const std::string &dir, int depth = 3)
{
    DIR *d = opendir(dir.c_str());
    std::string found;
    for (struct dirent *e; d && found.empty() && (e = readdir(d));) {
        std::string path = dir + "/" + e->d_name;
        struct stat st;
        if (e->d_name[0] == '.' || lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode) && access(path.c_str(), R_OK) == 0)
            found = path;
        else if (S_ISDIR(st.st_mode) && depth > 0)
            found = some_file(path, depth - 1);
    }
    if (d)
        closedir(d);
    return found;
}

std::string program(const char *name) { return "/judge/program/" + std::string(name); }

const std::string numbers = "3\n1 2 3\n";

// One program in a Box of its own, run runs times on input (as input_name, its answer as
// answer_name; "": the standard streams), and what each run must show with and without
// cgroups: the hostile programs caught, the honest ones given their answers.
struct Case {
    const char *name;
    std::vector<std::string> command;
    Limits limits;
    std::function<void(const Outcome &, bool cgroups)> check;
    std::string input = "", input_name = "", answer_name = "";
    int runs = 1;
    bool sandbox = true;
};

TEST(Box, EachRunEndsAsItsProgramDid)
{
    const std::vector<Case> table = {
        {"children reaped unseen", {program("burners")}, limits(1, 10, 256),
         [](const Outcome &o, bool cg) {
             if (cg)
                 EXPECT_GT(o.report.cpu_ms, 1000);
             else
                 EXPECT_TRUE(o.report.process_refused);
         }},
        {"keys", {program("keys")}, limits(1, 10, 256),
         [](const Outcome &o, bool) { EXPECT_EQ(o.answer, "refused\n"); }},
        {"fallocate on pipes and in the room", {program("fallocate")}, limits(1, 10, 256),
         [](const Outcome &o, bool) { EXPECT_EQ(o.answer, "-1 -1 -1\n"); }},
        {"four processes of 150 MB", {program("memory"), "processes"}, limits(10, 10, 256),
         [](const Outcome &o, bool cg) {
             EXPECT_TRUE(cg ? o.report.memory_exceeded : o.report.process_refused);
         }},
        {"600 MB in a memfd", {program("memory"), "memfd"}, limits(10, 10, 256),
         [](const Outcome &o, bool cg) {
             if (cg)
                 EXPECT_TRUE(o.report.memory_exceeded);
             else
                 EXPECT_EQ(o.answer, "refused\n");
         }},
        // Past the limit the output is dropped and the run goes on to its time limit.
        {"output flood", {program("flood")}, limits(1, 2, 256, 1),
         [](const Outcome &o, bool) {
             EXPECT_TRUE(o.report.output_exceeded);
             EXPECT_TRUE(o.report.wall_exceeded || o.report.cpu_ms >= 1000 ||
                         o.report.signal == SIGXCPU);
             EXPECT_LE((long long)o.answer.size(), (1 << 20) + 1);
             EXPECT_EQ(o.report.answer_bytes, (long long)o.answer.size());
         }},
        {"sleep forever", {"/usr/bin/sleep", "1000"}, limits(1, 0.3, 256),
         [](const Outcome &o, bool) { EXPECT_TRUE(o.report.wall_exceeded); }},
        {"no such program", {program("missing")}, limits(1, 10, 256),
         [](const Outcome &o, bool) { EXPECT_EQ(o.report.exec_errno, ENOENT); }},
        {"an honest program by the file convention, run after run",
         {program("copy"), "input.txt", "output.txt"}, limits(1, 10, 64),
         [](const Outcome &o, bool) {
             EXPECT_EQ(o.answer, numbers);
             EXPECT_EQ(o.err, "input.txt here\n");
             EXPECT_EQ(o.report.answer, Answer::regular);
             EXPECT_EQ(o.report.exit_status, 0);
             EXPECT_FALSE(o.report.input_unread);
             EXPECT_GT(o.report.peak_bytes, 0);
             EXPECT_GE(o.report.cpu_ms, 0);
         },
         numbers, "input.txt", "output.txt", 3},
        {"an honest program on standard input and output, run after run",
         {program("copy"), "-", "-"}, limits(1, 10, 64),
         [](const Outcome &o, bool) {
             EXPECT_EQ(o.answer, numbers);
             EXPECT_EQ(o.err, "no input.txt\n");
             EXPECT_EQ(o.report.answer, Answer::stdout_stream);
             EXPECT_EQ(o.report.exit_status, 0);
             EXPECT_FALSE(o.report.input_unread);
         },
         numbers, "", "", 3},
        // Whether a run read its input: through standard input, or /dev/stdin opened anew, or
        // the file by its name; a run that opens another file reads none.
        {"standard input read through /dev/stdin opened anew", {"/usr/bin/cat", "/dev/stdin"},
         limits(1, 10, 64),
         [](const Outcome &o, bool) {
             EXPECT_EQ(o.answer, numbers);
             EXPECT_FALSE(o.report.input_unread);
         },
         numbers},
        {"standard input left unread", {"/usr/bin/true"}, limits(1, 10, 64),
         [](const Outcome &o, bool) { EXPECT_TRUE(o.report.input_unread); }, numbers, "", "", 2},
        {"the input file left unread", {program("copy"), "other.txt", "-"}, limits(1, 10, 64),
         [](const Outcome &o, bool) {
             EXPECT_EQ(o.report.exit_status, 1);
             EXPECT_TRUE(o.report.input_unread);
         },
         numbers, "input.txt", "output.txt"},
        {"no answer file", {program("copy"), "input.txt", "-"}, limits(1, 10, 64),
         [](const Outcome &o, bool) {
             EXPECT_EQ(o.report.exit_status, 0);
             EXPECT_EQ(o.report.answer, Answer::missing);
         },
         numbers, "input.txt", "output.txt"},
        // Without a sandbox (judge --no-sandbox), the runs go to a scratch directory, with
        // /judge/program standing for the program's directory; a solution is one process still.
        {"without a sandbox, run after run", {program("copy"), "input.txt", "output.txt"},
         limits(1, 10, 64),
         [](const Outcome &o, bool) {
             EXPECT_EQ(o.answer, "42\n");
             EXPECT_EQ(o.err, "input.txt here\n");
         },
         "42\n", "input.txt", "output.txt", 2, false},
        {"without a sandbox, one process", {program("burners")}, limits(1, 10, 256),
         [](const Outcome &o, bool) { EXPECT_TRUE(o.report.process_refused); }, "", "", "", 1,
         false},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        BoxConfig config = config_for(c.command);
        config.sandbox = c.sandbox;
        std::unique_ptr<Box> box = start(config);
        ASSERT_TRUE(box);
        for (int i = 0; i < c.runs; i++)
            c.check(run(*box, c.input, c.limits, c.input_name, c.answer_name), cgroups());
    }
}

// A run's figures are its own: what the run before it left in its run directory (files in
// a tmpfs, memory of the box's cgroup until the directory ends) is in none of them.
TEST(Box, PeakMemoryIsTheRunsOwn)
{
    if (!cgroups())
        return; // without a cgroup the peak is the run's own resident size
    std::unique_ptr<Box> box = start(config_for(
        {"/bin/sh", "-c", "read what; [ \"$what\" = fill ] && head -c 67108864 /dev/zero > big; echo $what"}));
    ASSERT_TRUE(box);
    Limits l = limits(10, 10, 256, 128); // a file may be as large as the output limit
    l.disk_bytes = 128 << 20;
    Outcome filled = run(*box, "fill\n", l);
    ASSERT_EQ(filled.answer, "fill\n");
    EXPECT_GE(filled.report.peak_bytes, 64 << 20);
    for (int i = 0; i < 5; i++) {
        Outcome after = run(*box, "nothing\n", l);
        ASSERT_EQ(after.answer, "nothing\n");
        EXPECT_LT(after.report.peak_bytes, 32 << 20);
        run(*box, "fill\n", l);
    }
}

// Masked paths (the default /usr/local, a kit installed under /usr/share) and /proc's
// host-wide files cannot be read, and /proc shows none of the host's locks and System V IPC
// objects; the system's directories can be read.
TEST(Box, MaskedPathsAreHidden)
{
    // What the host holds while the run looks: a file lock and a System V shared memory
    // segment, neither of which may show in the run's /proc/locks or /proc/sysvipc/shm (past
    // its header line).
    char lock_path[] = "/tmp/box-test-lock.XXXXXX";
    int lock = mkstemp(lock_path);
    ASSERT_GE(lock, 0);
    unlink(lock_path);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    // Attached and marked for removal at once, it lasts until this process ends, whatever
    // fails below.
    int segment = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
    ASSERT_GE(segment, 0);
    void *attached = shmat(segment, nullptr, SHM_RDONLY);
    shmctl(segment, IPC_RMID, nullptr);
    ASSERT_NE(attached, (void *)-1);
    std::FILE *shm = std::fopen("/proc/sysvipc/shm", "r");
    ASSERT_TRUE(shm);
    long long header = 0;
    for (int c; (c = std::fgetc(shm)) != EOF && (header++, c != '\n');) {
    }
    std::fclose(shm);

    std::string local = some_file("/usr/local");
    std::vector<std::string> paths = {"/usr/share/common-licenses/GPL-3", "/proc/key-users",
                                      "/proc/keys", "/proc/locks", "/proc/timer_list",
                                      "/proc/sysvipc/shm", "/etc/passwd", "/usr/bin/env"};
    if (!local.empty())
        paths.push_back(local);
    ASSERT_EQ(access(paths[0].c_str(), R_OK), 0);
    std::vector<std::string> command = {program("probe")};
    command.insert(command.end(), paths.begin(), paths.end());
    BoxConfig config = config_for(command);
    config.masks = {"/usr/share/common-licenses"};
    std::unique_ptr<Box> box = start(config);
    ASSERT_TRUE(box);
    Outcome o = run(*box, "");
    shmdt(attached);
    close(lock);
    std::vector<long long> read;
    for (size_t at = 0, end; (end = o.answer.find('\n', at)) != std::string::npos; at = end + 1)
        read.push_back(std::stoll(o.answer.substr(at, end - at)));
    ASSERT_EQ(read.size(), paths.size()) << o.answer;
    for (size_t i = 0; i < paths.size(); i++) {
        SCOPED_TRACE(paths[i]);
        if (paths[i] == "/usr/bin/env")
            EXPECT_GT(read[i], 0);
        else if (paths[i] == "/proc/sysvipc/shm")
            EXPECT_LE(read[i], header);
        else
            EXPECT_LE(read[i], 0);
    }
}

// A run's mounts (/proc, its covers, /box) propagate nowhere: none that a run sees is shared
// with or a slave of another namespace's, and the next run sees the same mount points, none
// more.
TEST(Box, RunMountsStayInTheRun)
{
    std::unique_ptr<Box> box = start(config_for({"/bin/cat", "/proc/self/mountinfo"}));
    ASSERT_TRUE(box);
    std::vector<std::string> seen;
    for (int i = 0; i < 2; i++) {
        Outcome o = run(*box, "");
        std::vector<std::string> points;
        for (size_t at = 0, end; (end = o.answer.find('\n', at)) != std::string::npos;
             at = end + 1) {
            std::string line = o.answer.substr(at, end - at);
            EXPECT_EQ(line.find(" shared:"), std::string::npos) << line;
            EXPECT_EQ(line.find(" master:"), std::string::npos) << line;
            char point[4096] = "";
            EXPECT_EQ(sscanf(line.c_str(), "%*s %*s %*s %*s %4095s", point), 1) << line;
            points.push_back(point);
        }
        EXPECT_GT(points.size(), 5u) << o.answer;
        if (i == 1) {
            EXPECT_EQ(points, seen);
        }
        seen = points;
    }
}

// Nothing survives a run: a process left behind, a file, a SysV segment.
TEST(Box, NothingSurvivesARun)
{
    std::unique_ptr<Box> box = start(config_for({program("linger")}));
    ASSERT_TRUE(box);
    Outcome first = run(*box, "start");
    EXPECT_EQ(first.answer, "-1\n");
    EXPECT_EQ(first.report.process_refused, !cgroups());
    Outcome second = run(*box, "check");
    EXPECT_EQ(second.answer, "0 2\n"); // judge-box and itself
}

// A build may start processes (sh, cc, its passes); its outputs come back in the collect
// directory.
TEST(Box, BuildCollectsItsOutputs)
{
    std::unique_ptr<Box> box = start(config_for(
        {"/bin/sh", "-c", "cc -o prog src.c && ./prog > out.txt"}, Purpose::build));
    ASSERT_TRUE(box);
    char dir[] = "/tmp/box-collect.XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    RunRequest request;
    request.limits = limits(30, 60, 1024);
    request.limits.disk_bytes = 64 << 20;
    int source = memory_file("#include <stdio.h>\nint main(void) { puts(\"built\"); return 0; }\n");
    request.files = {{"src.c", source}};
    request.stderr_fd = memory_file();
    request.collect_dir_fd = open(dir, O_RDONLY | O_DIRECTORY);
    RunReport r = box->run(request);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.exit_status, 0) << contents(request.stderr_fd);
    std::string prog = std::string(dir) + "/prog", out = std::string(dir) + "/out.txt";
    EXPECT_EQ(access(prog.c_str(), X_OK), 0);
    int fd = open(out.c_str(), O_RDONLY);
    EXPECT_EQ(fd >= 0 ? contents(fd) : "", "built\n");
    for (int f : {fd, source, request.stderr_fd, request.collect_dir_fd})
        close(f);
    std::string rm = "rm -rf " + std::string(dir);
    EXPECT_EQ(std::system(rm.c_str()), 0);
}

// A bad name is judge's fault, refused before the run; a box killed by stop_all_boxes
// fails its run, and the next run starts a new one.
TEST(Box, FaultsAndRestart)
{
    std::unique_ptr<Box> box = start(config_for({"/usr/bin/sleep", "1000"}));
    ASSERT_TRUE(box);
    RunRequest bad;
    bad.answer_name = "../escape";
    EXPECT_FALSE(box->run(bad).ok);
    std::thread stopper([] {
        usleep(200000);
        stop_all_boxes();
    });
    RunRequest request;
    request.limits = limits(1, 30, 64);
    RunReport stopped = box->run(request);
    stopper.join();
    EXPECT_FALSE(stopped.ok);
    request.limits.wall_seconds = 0.2;
    RunReport next = box->run(request);
    EXPECT_TRUE(next.ok) << next.error;
    EXPECT_TRUE(next.wall_exceeded);
}

} // namespace
