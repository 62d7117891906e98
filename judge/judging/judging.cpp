// One test judged (judging.h): its runs in the worker's sandbox and their verdict.
#include "judging.h"

#include "details.h"
#include "fault.h"
#include "feedback.h"
#include "files.h"
#include "interactive.h"
#include "judge_limits.h"
#include "score.h"
#include "text.h"
#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

namespace {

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
        // Truncating does not move the file offset. Without the seek a second run would read on
        // from where the first stopped and write its answer after a gap of zero bytes.
        for (int fd : {request.input_fd, request.answer_fd, request.stderr_fd})
            if (fd >= 0)
                lseek(fd, 0, SEEK_SET);
    }
}

// A run's file (its answer or its standard error) at path, written from its start: kept open
// in *kept from the worker's first run on where kept is given (without --keep), and opened
// again once it is no longer at path (a validator, which runs in that directory, removed or
// replaced it); else opened for the run.
int run_file(int *kept, const std::string &path)
{
    struct stat st;
    if (kept && *kept >= 0 && fstat(*kept, &st) == 0 && st.st_nlink > 0) {
        if (lseek(*kept, 0, SEEK_SET) != 0)
            fault("cannot rewind " + path + ": " + std::strerror(errno));
        return *kept;
    }
    if (kept && *kept >= 0)
        close(*kept);
    int fd = open_or_fail(path, O_RDWR | O_CREAT);
    if (kept)
        *kept = fd;
    return fd;
}

} // namespace

Judging::Judging(const Setup &s, int workers) : setup(s), slots((size_t)workers) {}

Judging::~Judging()
{
    for (Slot &slot : slots)
        for (int fd : {slot.answer, slot.errors})
            if (fd >= 0)
                close(fd);
}

// Gives the worker's sandbox, kept from the last test when program and arguments are the same.
// Programs are compared by address, so a Prepared must stay where it is, unchanged, while a slot
// refers to it. The returned reference is good until the slot's box is reset or replaced.
Box &Judging::box_for(int worker, const Prepared &program, const std::vector<std::string> &args)
{
    Slot &slot = slots[(size_t)worker];
    if (slot.box && slot.program == &program && slot.args == args)
        return *slot.box;
    // The old sandbox goes before the new one starts, so a worker holds at most one.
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
// its files kept open (run_file) and cut to length as they are written again (files.h:
// end_at_offset) and its
// feedback directory emptied, so that a test makes no files of judge's anew (every one costs
// the file system an inode).
std::string Judging::test_dir(int worker, const Test &test)
{
    Slot &slot = slots[(size_t)worker];
    std::string name = test.name;
    // A test name may hold slashes, but it has to become a single path component here.
    std::replace(name.begin(), name.end(), '/', '-');
    std::string dir = setup.keep ? setup.scratch + "/test." + std::to_string(++count) + "." + name
                                 : setup.scratch + "/worker." + std::to_string(worker + 1);
    // With keep, the count makes each directory new; otherwise a worker makes its directory on its
    // first test and later tests go on to the emptying below. mkdir fails on a directory that
    // already exists, so leftovers in the scratch directory end in a fault.
    if (setup.keep || !slot.dir_made) {
        if (mkdir(dir.c_str(), 0700) != 0 || mkdir((dir + "/feedback").c_str(), 0700) != 0)
            fault("cannot make " + dir + ": " + std::strerror(errno));
        slot.dir_made = true;
        return dir;
    }
    // O_NOFOLLOW makes the open fail if feedback has become a symbolic link, so that the emptying
    // cannot reach a directory elsewhere.
    int feedback = open((dir + "/feedback").c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    bool emptied = feedback >= 0 && empty_tree(feedback);
    if (feedback >= 0)
        close(feedback);
    if (!emptied)
        fault("cannot empty " + dir + "/feedback: " + std::strerror(errno));
    return dir;
}

Outcome Judging::run_test(int worker, const Prepared &program, const Test &test, const TestTime &time)
{
    const Package &p = *setup.package;
    std::string dir = test_dir(worker, test);
    // A multi-pass problem runs the solution again on each nextpass.in its validator accepts
    // with, the feedback directory kept; the limits hold for each pass.
    Outcome out;
    std::string input = test.input;
    if (program.answers)
        out = answer_file(program, test, dir);
    for (int pass = 1; !program.answers; pass++) {
        Outcome run = run_pass(worker, program, test, input, time, dir);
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
        out.details = details(out, test, p.interactive);
    return out;
}

// The answer is the file of the submission's directory at the test's name with .ans (none:
// an empty answer); one larger than the output limit is OUTPUT LIMIT EXCEEDED, as a run's.
Outcome Judging::answer_file(const Prepared &program, const Test &test, const std::string &dir)
{
    Outcome out;
    out.ran = true;
    out.dir = dir;
    std::string file = program.dir + "/" + test.name + ".ans";
    struct stat st;
    bool given = stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    write_text_file(dir + "/stderr", "");
    if (given && st.st_size > setup.limits.output_bytes) {
        write_text_file(dir + "/answer", "");
        out.verdict = make_verdict(Kind::output_limit);
        return out;
    }
    if (given)
        copy_file(file, dir + "/answer", 0600);
    else
        write_text_file(dir + "/answer", "");
    out.verdict = judge_answer(setup.validators, setup.default_validation, test, test.input, dir);
    return out;
}

Outcome Judging::run_pass(int worker, const Prepared &program, const Test &test,
                          const std::string &input, const TestTime &time, const std::string &dir)
{
    const Package &p = *setup.package;
    Outcome out;
    out.ran = true;
    out.dir = dir;

    RunRequest request;
    request.limits = test_limits(setup.limits, time, program.address_space_mb);
    bool stdio = setup.stdio || p.interactive;
    if (!p.interactive) {
        request.input_fd = open_or_fail(input, O_RDONLY);
        request.input_name = stdio ? "" : p.base + ".in";
        request.answer_name = stdio ? "" : p.base + ".out";
    }
    Slot &slot = slots[(size_t)worker];
    request.answer_fd = run_file(setup.keep ? nullptr : &slot.answer, out.dir + "/answer");
    request.stderr_fd = run_file(setup.keep ? nullptr : &slot.errors, out.dir + "/stderr");
    if (setup.keep) {
        mkdir((out.dir + "/run").c_str(), 0700);
        request.collect_dir_fd = open_or_fail(out.dir + "/run", O_RDONLY | O_DIRECTORY);
    }
    // 2025-09 runs a submission in a working directory of its files, compiled and included,
    // which it may only read unless the package allows writing files (and the answer is not
    // a file there).
    if (p.words->version == Version::current) {
        for (const std::string &f : list_files(program.dir))
            request.files.emplace_back(f, open_or_fail(program.dir + "/" + f, O_RDONLY));
        request.read_only = !p.allow_writing_files && stdio;
    }
    Box &box = box_for(worker, program, test.args);
    bool output_sum = p.words->version == Version::current;
    RunReport report;
    if (p.interactive)
        out = run_interactive(box, setup.validators[0], test, input, request, out.dir,
                              program.name, setup.verbose, output_sum);
    else
        report = run_fed(box, request);
    // 2025-09's output limit holds standard output and standard error together.
    if (!p.interactive && output_sum &&
        report.answer_bytes + written_to(request.stderr_fd) > request.limits.output_bytes)
        report.output_exceeded = true;
    end_at_offset(request.answer_fd, out.dir + "/answer");
    end_at_offset(request.stderr_fd, out.dir + "/stderr");
    for (int fd : {request.input_fd, request.collect_dir_fd})
        if (fd >= 0)
            close(fd);
    if (setup.keep)
        for (int fd : {request.answer_fd, request.stderr_fd})
            close(fd);
    for (auto &file : request.files)
        close(file.second);
    if (!report.ok && !p.interactive)
        slots[(size_t)worker].box.reset(); // the sandbox died: the next run starts a new one

    if (!p.interactive) {
        out.cpu_ms = report.cpu_ms;
        out.wall_ms = report.wall_ms;
        out.peak_bytes = report.peak_bytes;
        // Under the file convention, no answer file (its standard output is no answer).
        out.silent = report.input_unread &&
                     (report.answer_bytes == 0 || (!stdio && report.answer != Answer::regular));
        std::optional<Verdict> decided =
            run_verdict(report, request.limits, stdio ? "" : p.base + ".out", program.name);
        out.verdict = decided ? *decided
                              : judge_answer(setup.validators, setup.default_validation, test,
                                             input, out.dir);
    }
    return out;
}

void Judging::check_input(const Prepared &validator, const std::string &name, const Test &test)
{
    std::string message;
    // In strict mode false can only mean exit status 43, a plain rejection; other failures have
    // already ended in a fault inside input_accepted.
    if (!input_accepted(validator, name, test, true, message))
        fault(test.input + ": rejected by the input validator " + name +
              (message.empty() ? "" : ": " + message));
}

bool Judging::input_accepted(const Prepared &validator, const std::string &name, const Test &test,
                             bool strict, std::string &message)
{
    return judge::input_accepted(validator, name, test, strict, setup.scratch,
                                 setup.scratch + "/input-check." + std::to_string(++count), message);
}

bool Judging::output_accepted(const Test &test)
{
    return judge::output_accepted(setup.validators[0], test,
                                  setup.scratch + "/output-check." + std::to_string(++count));
}

} // namespace judge
