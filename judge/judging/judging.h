// Judging one test: a prepared solution run in its worker's sandbox on the test's input,
// the verdict taken from the run's report, and, when the run itself decides nothing, the
// answer judged by the output validators in turn (the first rejection is the verdict), which
// read the judges' input and answer where they are and only the team's answer from judge's
// scratch directory. An interactive test
// runs the validator beside the solution, joined by two pipes.
#pragma once

#include "package.h"
#include "programs.h"
#include "sandbox.h"
#include "verdict.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace judge {

// An output validator as it runs on the host.
struct OutputValidator {
    std::vector<std::string> command;
    std::string name;                   // for messages
    long long address_space_mb = 0;     // its language's, beyond a memory limit
};

// What every test of a judging shares, complete when the Judging is made (it keeps a copy).
struct Setup {
    const Package *package = nullptr;
    Limits limits;                      // memory, output and processes; time per run
    bool stdio = false, keep = false, verbose = false, sandbox = true;
    std::vector<std::string> masks;
    std::string scratch;
    std::vector<OutputValidator> validators; // run in order on each answer
    bool default_validation = true;
    std::vector<int> cpus;              // a core for each worker, or -1s
};

struct Outcome {
    Verdict verdict;
    long long cpu_ms = 0, wall_ms = 0, peak_bytes = 0;
    double score = 0;      // scoring problems: the case's score when accepted
    std::string dir;       // the test's scratch directory
    std::string details;   // what -v shows below the row
    std::string message;   // a rejection's first line of judgemessage.txt
    std::string judge_message;  // 2025-09: the whole of it (64 KiB at most)
    std::string stderr_head;  // for a verdict not CORRECT!: standard error's first lines
    bool ran = false;      // false: not run (an earlier test decided the verdict)
    bool silent = false;   // it read none of its input and wrote no answer
};

class Judging {
public:
    Judging(const Setup &setup, int workers);
    ~Judging();

    Outcome run_test(int worker, const Prepared &program, const Test &test, double time_limit);

    // Checks a test's input with an input validator; throws Fault on a rejection.
    void check_input(const Prepared &validator, const std::string &name, const Test &test);

    // Whether an input validator accepts a test's input (exit 42); strict: any exit but 42
    // and 43 is a fault, else a rejection. message: the first line of its output.
    bool input_accepted(const Prepared &validator, const std::string &name, const Test &test,
                        bool strict, std::string &message);

    // Whether the output validator accepts a validation case's .out as the team's output.
    bool output_accepted(const Test &test);

private:
    // The worker's sandbox for the program with the test's arguments (one for each).
    Box &box_for(int worker, const Prepared &program, const std::vector<std::string> &args);
    // One run of a test on input (the test's, or a pass's), judged.
    Outcome run_pass(int worker, const Prepared &program, const Test &test,
                     const std::string &input, double time_limit, const std::string &dir);
    // The answer in dir to input judged by the output validator.
    Verdict validate(const Test &test, const std::string &input, const std::string &dir);
    Outcome interactive(Box &box, const Test &test, const std::string &input,
                        const RunRequest &request, const std::string &dir,
                        const Prepared &program);
    std::string details(const Outcome &outcome, const Test &test) const;
    std::string test_dir(int worker, const Test &test);

    const Setup setup;
    struct Slot {
        const Prepared *program = nullptr;
        std::vector<std::string> args;
        std::unique_ptr<Box> box;
        bool dir_made = false;  // its scratch directory for the tests (without --keep)
    };
    std::vector<Slot> slots;
    std::atomic<int> count{0};
};

} // namespace judge
