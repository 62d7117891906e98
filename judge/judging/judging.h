// Judging one test: a prepared solution run in its worker's sandbox on the test's input
// (again while it is starved of a CPU, and once a pass of a multi-pass problem), the verdict
// taken from the run's report and, when the run itself decides nothing, from the output
// validators (validators.h); an interactive test runs its validator beside the solution
// (interactive.h). A Judging holds each worker's sandbox and scratch directory, and names
// the scratch files of the validators' checks of the package's data.
#pragma once

#include "outcome.h"
#include "package.h"
#include "programs.h"
#include "sandbox.h"
#include "validators.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace judge {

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

class Judging {
public:
    Judging(const Setup &setup, int workers);
    ~Judging();

    Outcome run_test(int worker, const Prepared &program, const Test &test, const TestTime &time);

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
                     const std::string &input, const TestTime &time, const std::string &dir);
    // A submit-answer submission's answer to the test, judged.
    Outcome answer_file(const Prepared &program, const Test &test, const std::string &dir);
    std::string test_dir(int worker, const Test &test);

    const Setup setup;
    struct Slot {
        const Prepared *program = nullptr;
        std::vector<std::string> args;
        std::unique_ptr<Box> box;
        bool dir_made = false;  // its scratch directory for the tests (without --keep)
        int answer = -1, errors = -1; // its files answer and stderr there, open from its first run
    };
    std::vector<Slot> slots;
    std::atomic<int> count{0};
};

} // namespace judge
