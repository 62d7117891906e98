#include "judging.h"

#include "fault.h"
#include "files.h"
#include "host.h"
#include "judge_limits.h"
#include "score.h"
#include "text.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace judge {

namespace {

int open_or_fail(const std::string &path, int flags)
{
    int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        fault("cannot open " + path + ": " + std::strerror(errno));
    return fd;
}

// The first line of a file, without its newline, made visible.
std::string first_line(const std::string &path)
{
    std::string line = first_lines(read_file(path, 4096), 1);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return visible(line, 200);
}

// The first line of the feedback directory's judgemessage.txt.
std::string judge_message(const std::string &dir)
{
    return first_line(dir + "/feedback/judgemessage.txt");
}

// The first line where two files differ, as -v shows it.
std::string first_difference(const std::string &answer, const std::string &expected,
                             const std::string &whose)
{
    std::string a = read_file(answer, 8 << 20), e = read_file(expected, 8 << 20);
    size_t line = 1, start = 0, i = 0;
    for (; i < a.size() && i < e.size() && a[i] == e[i]; i++)
        if (a[i] == '\n') {
            line++;
            start = i + 1;
        }
    if (i == a.size() && i == e.size())
        return "";
    auto line_of = [&](const std::string &text) {
        size_t end = text.find('\n', start);
        return visible(text.substr(std::min(start, text.size()),
                                   end == std::string::npos ? std::string::npos : end - start),
                       200);
    };
    return "    first difference, line " + std::to_string(line) + ":\n      answer: " + line_of(a) +
           "\n      " + whose + ": " + line_of(e) + "\n";
}

// A run, and again while it is starved (verdict.h), at most most_starved_runs times in
// all; the last is the run's report.
RunReport run_fed(Box &box, const RunRequest &request)
{
    for (int runs = 1;; runs++) {
        RunReport report = box.run(request);
        if (!starved(report, request.limits) || runs == most_starved_runs)
            return report;
        // The run again from the start of its input, into emptied files.
        for (int fd : {request.answer_fd, request.stderr_fd})
            if (fd >= 0 && ftruncate(fd, 0) != 0)
                fault(std::string("cannot empty a run's file: ") + std::strerror(errno));
        for (int fd : {request.input_fd, request.answer_fd, request.stderr_fd})
            if (fd >= 0)
                lseek(fd, 0, SEEK_SET);
    }
}

} // namespace

Judging::Judging(const Setup &s, int workers) : setup(s), slots((size_t)workers) {}

Judging::~Judging() = default;

Box &Judging::box_for(int worker, const Prepared &program, const std::vector<std::string> &args)
{
    Slot &slot = slots[(size_t)worker];
    if (slot.box && slot.program == &program && slot.args == args)
        return *slot.box;
    slot.box.reset();
    BoxConfig config;
    config.purpose = Purpose::solution;
    config.sandbox = setup.sandbox;
    config.command = program.command;
    config.command.insert(config.command.end(), args.begin(), args.end());
    config.program_dir = program.dir;
    config.binds = program.binds;
    config.env = program.env;
    config.masks = setup.masks;
    config.cpu = setup.cpus[(size_t)worker];
    std::string error;
    slot.box = Box::start(config, error);
    if (!slot.box)
        fault(error);
    slot.program = &program;
    slot.args = args;
    return *slot.box;
}

// With --keep, a directory of the test's own, named by its count and the test (test.3.secret-big-1);
// else its worker's, used again test after test:
// its files cut to length as they are written again (files.h: end_at_offset) and its
// feedback directory emptied, so that a test makes no files of judge's anew (every one costs
// the file system an inode).
std::string Judging::test_dir(int worker, const Test &test)
{
    Slot &slot = slots[(size_t)worker];
    std::string name = test.name;
    std::replace(name.begin(), name.end(), '/', '-');
    std::string dir = setup.keep ? setup.scratch + "/test." + std::to_string(++count) + "." + name
                                 : setup.scratch + "/worker." + std::to_string(worker + 1);
    if (setup.keep || !slot.dir_made) {
        if (mkdir(dir.c_str(), 0700) != 0 || mkdir((dir + "/feedback").c_str(), 0700) != 0)
            fault("cannot make " + dir + ": " + std::strerror(errno));
        slot.dir_made = true;
        return dir;
    }
    int feedback = open((dir + "/feedback").c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    bool emptied = feedback >= 0 && empty_tree(feedback);
    if (feedback >= 0)
        close(feedback);
    if (!emptied)
        fault("cannot empty " + dir + "/feedback: " + std::strerror(errno));
    return dir;
}

Outcome Judging::run_test(int worker, const Prepared &program, const Test &test, double time_limit)
{
    const Package &p = *setup.package;
    std::string dir = test_dir(worker, test);
    // A multi-pass problem runs the solution again on each nextpass.in its validator accepts
    // with, the feedback directory kept; the limits hold for each pass.
    Outcome out;
    std::string input = test.input;
    for (int pass = 1;; pass++) {
        Outcome run = run_pass(worker, program, test, input, time_limit, dir);
        run.cpu_ms = std::max(run.cpu_ms, out.cpu_ms);
        run.peak_bytes = std::max(run.peak_bytes, out.peak_bytes);
        out = run;
        std::string next = dir + "/feedback/nextpass.in";
        if (!p.multi_pass || !is_regular(next))
            break;
        if (out.verdict.kind != Kind::correct)
            fault("the output validator " + setup.validators[0].name + " wrote nextpass.in and rejected on " +
                  test.input + " (pass " + std::to_string(pass) + ")");
        if (pass >= p.validation_passes)
            fault("the output validator " + setup.validators[0].name + " asked for more than " +
                  std::to_string(p.validation_passes) + " passes (limits: validation_passes) on " +
                  test.input);
        input = dir + "/pass." + std::to_string(pass + 1) + ".in";
        if (rename(next.c_str(), input.c_str()) != 0)
            fault("cannot move " + next + ": " + std::strerror(errno));
    }
    if (p.scoring && out.verdict.kind == Kind::correct)
        out.score = case_score(test, dir + "/feedback", "the output validator " + setup.validators[0].name);
    if (out.verdict.kind == Kind::rejected)
        out.message = judge_message(out.dir);
    if (p.words->version == Version::current) // submissions.yaml's message is sought in it
        out.judge_message = read_file(out.dir + "/feedback/judgemessage.txt", 64 << 10);
    if (out.verdict.kind != Kind::correct)
        out.stderr_head = first_lines(read_file(out.dir + "/stderr", 4096), 5);
    if (setup.verbose)
        out.details = details(out, test);
    return out;
}

Outcome Judging::run_pass(int worker, const Prepared &program, const Test &test,
                          const std::string &input, double time_limit, const std::string &dir)
{
    const Package &p = *setup.package;
    Outcome out;
    out.ran = true;
    out.dir = dir;

    RunRequest request;
    request.limits = test_limits(setup.limits, time_limit, program.address_space_mb);
    bool stdio = setup.stdio || p.interactive;
    if (!p.interactive) {
        request.input_fd = open_or_fail(input, O_RDONLY);
        request.input_name = stdio ? "" : p.base + ".in";
        request.answer_name = stdio ? "" : p.base + ".out";
    }
    request.answer_fd = open_or_fail(out.dir + "/answer", O_RDWR | O_CREAT);
    request.stderr_fd = open_or_fail(out.dir + "/stderr", O_RDWR | O_CREAT);
    if (setup.keep) {
        mkdir((out.dir + "/run").c_str(), 0700);
        request.collect_dir_fd = open_or_fail(out.dir + "/run", O_RDONLY | O_DIRECTORY);
    }
    // 2025-09 runs a submission in a working directory of its files, compiled and included.
    if (p.words->version == Version::current)
        for (const std::string &f : list_files(program.dir))
            request.files.emplace_back(f, open_or_fail(program.dir + "/" + f, O_RDONLY));
    Box &box = box_for(worker, program, test.args);
    RunReport report;
    if (p.interactive)
        out = interactive(box, test, input, request, out.dir, program);
    else
        report = run_fed(box, request);
    end_at_offset(request.answer_fd, out.dir + "/answer");
    end_at_offset(request.stderr_fd, out.dir + "/stderr");
    for (int fd : {request.input_fd, request.answer_fd, request.stderr_fd, request.collect_dir_fd})
        if (fd >= 0)
            close(fd);
    for (auto &file : request.files)
        close(file.second);
    if (!report.ok && !p.interactive)
        slots[(size_t)worker].box.reset(); // the sandbox died: the next run starts a new one

    if (!p.interactive) {
        out.cpu_ms = report.cpu_ms;
        out.wall_ms = report.wall_ms;
        out.peak_bytes = report.peak_bytes;
        std::optional<Verdict> decided =
            run_verdict(report, request.limits, stdio ? "" : p.base + ".out", program.name);
        out.verdict = decided ? *decided : validate(test, input, out.dir);
    }
    return out;
}

Verdict Judging::validate(const Test &test, const std::string &input, const std::string &dir)
{
    // Every validator must accept; the first that rejects gives the verdict and leaves its
    // feedback directory.
    Verdict verdict;
    for (size_t v = 0; v < setup.validators.size(); v++) {
        const OutputValidator &validator = setup.validators[v];
        if (v > 0) {
            remove_tree(dir + "/feedback");
            if (mkdir((dir + "/feedback").c_str(), 0700) != 0)
                fault("cannot make " + dir + "/feedback: " + std::strerror(errno));
        }
        std::vector<std::string> argv = validator.command;
        argv.insert(argv.end(), {input, test.answer, dir + "/feedback/"});
        argv.insert(argv.end(), test.output_flags.begin(), test.output_flags.end());
        HostEnd end =
            run_host(argv, dir, dir + "/answer", dir + "/validator.out", validator_limits());
        if (end.timed_out)
            fault("the output validator " + validator.name + " passed its time limit on " + input);
        // The default validator's rejection is WRONG ANSWER; its message is for -v alone.
        verdict = validator_verdict(end.status, end.signal,
                                    setup.default_validation ? "" : judge_message(dir),
                                    "the output validator " + validator.name, input,
                                    first_line(dir + "/validator.out"));
        if (verdict.kind != Kind::correct)
            break;
    }
    return verdict;
}

Outcome Judging::interactive(Box &box, const Test &test, const std::string &input,
                             const RunRequest &base, const std::string &dir,
                             const Prepared &program)
{
    // to: the validator's output, the solution's input; from: the solution's output, read by
    // judge, which counts it against the output limit and hands it on to the validator.
    int to[2], from[2], on[2];
    if (pipe2(to, O_CLOEXEC) != 0 || pipe2(from, O_CLOEXEC) != 0 || pipe2(on, O_CLOEXEC) != 0)
        fault(std::string("cannot make pipes: ") + std::strerror(errno));
    const OutputValidator &judges = setup.validators[0];
    std::vector<std::string> argv = judges.command;
    argv.insert(argv.end(), {input, test.answer, dir + "/feedback/"});
    argv.insert(argv.end(), test.output_flags.begin(), test.output_flags.end());
    HostLimits limits = interactive_validator_limits(base.limits, judges.address_space_mb);
    int err = open_or_fail(dir + "/validator.out", O_WRONLY | O_CREAT | O_TRUNC);
    HostProcess validator = start_host(argv, dir, on[0], to[1], err, limits);
    close(err);
    close(on[0]);
    close(to[1]);

    std::atomic<bool> flooded{false};
    std::thread relay([&] {
        static thread_local char buf[65536];
        long long total = 0;
        bool open = true;
        for (;;) {
            ssize_t n = read(from[0], buf, sizeof buf);
            if (n <= 0)
                break;
            total += n;
            if (total > base.limits.output_bytes) {
                flooded = true;
                break;
            }
            for (ssize_t done = 0; open && done < n;) {
                ssize_t w = write(on[1], buf + done, (size_t)(n - done));
                if (w < 0) {
                    open = false; // the validator is gone: the rest is read and dropped
                    close(on[1]);
                }
                done += w > 0 ? w : 0;
            }
        }
        if (open)
            close(on[1]);
        close(from[0]);
    });
    HostEnd end;
    std::thread waiter([&] { end = wait_host(validator); });

    RunRequest request = base;
    request.stdin_pipe = to[0];
    request.stdout_pipe = from[1];
    RunReport report = box.run(request);
    // Who ended first: the validator, when it had ended by the time the solution's run was
    // over (reaped by the waiter already, or waiting to be).
    siginfo_t info{};
    bool validator_first =
        waitid(P_PID, (id_t)validator.pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0
            ? info.si_pid == validator.pid
            : errno == ECHILD;
    close(to[0]);
    close(from[1]);
    relay.join();
    waiter.join();
    if (flooded)
        report.output_exceeded = true;

    ValidatorEnd v;
    v.status = end.status;
    v.signal = end.signal;
    v.timed_out = end.timed_out;
    v.first = validator_first;
    v.message = judge_message(dir);
    Outcome out;
    out.ran = true;
    out.dir = dir;
    out.cpu_ms = report.cpu_ms;
    out.wall_ms = report.wall_ms;
    out.peak_bytes = report.peak_bytes;
    out.verdict = interactive_verdict(report, request.limits, v, program.name,
                                      "the output validator " + judges.name, test.input);
    if (setup.verbose)
        out.details = std::string("    ") + (v.first ? "the validator" : "the solution") +
                      " exited first\n";
    return out;
}

std::string Judging::details(const Outcome &out, const Test &test) const
{
    std::string text = out.details;
    std::string err = read_file(out.dir + "/stderr", 1 << 20);
    if (!err.empty()) {
        text += "    standard error (last lines):\n" + indented(last_lines(err, 5), "      ", 200);
    }
    if (out.verdict.kind != Kind::rejected)
        return text;
    std::string message = judge_message(out.dir);
    if (!message.empty())
        text += "    validator: " + message + "\n";
    if (setup.package->interactive)
        return text;
    std::string canonical = out.dir + "/feedback/canonical.txt";
    bool has_canonical = is_regular(canonical);
    return text + first_difference(out.dir + "/answer", has_canonical ? canonical : test.answer,
                                   has_canonical ? "canonical" : "judges");
}

void Judging::check_input(const Prepared &validator, const std::string &name, const Test &test)
{
    std::string message;
    if (!input_accepted(validator, name, test, true, message))
        fault(test.input + ": rejected by the input validator " + name +
              (message.empty() ? "" : ": " + message));
}

bool Judging::input_accepted(const Prepared &validator, const std::string &name, const Test &test,
                             bool strict, std::string &message)
{
    std::string out = setup.scratch + "/input-check." + std::to_string(++count);
    std::vector<std::string> argv = validator.command;
    const std::vector<std::string> &flags = input_flags_of(test, name.substr(name.rfind('/') + 1));
    argv.insert(argv.end(), flags.begin(), flags.end());
    argv.insert(argv.end(), test.args.begin(), test.args.end());
    HostEnd end = run_host(argv, setup.scratch, test.input, out, validator_limits());
    message = first_line(out);
    unlink(out.c_str());
    if (!end.timed_out && end.signal == 0 && end.status == 42)
        return true;
    if ((!end.timed_out && end.signal == 0 && end.status == 43) || !strict)
        return false;
    fault("the input validator " + name + " " + (end.timed_out ? "passed its time limit" : validator_end_text(end.status, end.signal)) +
          " on " + test.input + " (42 or 43 expected)" + (message.empty() ? "" : ": " + message));
}

bool Judging::output_accepted(const Test &test)
{
    std::string dir = setup.scratch + "/output-check." + std::to_string(++count);
    if (mkdir(dir.c_str(), 0700) != 0 || mkdir((dir + "/feedback").c_str(), 0700) != 0)
        fault("cannot make " + dir + ": " + std::strerror(errno));
    std::vector<std::string> argv = setup.validators[0].command;
    argv.insert(argv.end(), {test.input, test.answer, dir + "/feedback/"});
    argv.insert(argv.end(), test.output_flags.begin(), test.output_flags.end());
    HostEnd end = run_host(argv, dir, test.output, dir + "/validator.out", validator_limits());
    if (end.timed_out)
        fault("the output validator " + setup.validators[0].name + " passed its time limit on " + test.output);
    Verdict v = validator_verdict(end.status, end.signal, "", "the output validator " + setup.validators[0].name,
                                  test.output, first_line(dir + "/validator.out"));
    return v.kind == Kind::correct;
}


} // namespace judge
