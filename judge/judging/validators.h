// The judges' validators, run on the host under their limits (judge_limits.h): the output
// validators judging an answer in turn (the first rejection is the verdict), an input
// validator checking a test's input, and the output validator judging a validation case's
// .out as the team's output. Each reads the judges' input and answer where they are, and only
// the team's answer from judge's scratch directory.
#pragma once

#include "groups.h"
#include "programs.h"
#include "verdict.h"

#include <string>
#include <vector>

namespace judge {

// An output validator as it runs on the host.
struct OutputValidator {
    std::vector<std::string> command;
    std::string name;                   // for messages
    long long address_space_mb = 0;     // its language's, beyond a memory limit
    Guarantees guarantees;              // its package's resource guarantees for it
    // The default validator, judged in judge's own process by default-validator's own code
    // (judgement.h), which reads the judges' files and the team's answer from judge's
    // scratch directory and writes its feedback directory, as its command line would.
    bool builtin = false;
};

// The validator's command line on input, with the test's judges' answer, the feedback
// directory of the test's scratch directory dir and the test's output validator arguments.
std::vector<std::string> output_validator_argv(const OutputValidator &validator,
                                               const std::string &input, const Test &test,
                                               const std::string &dir);

// The answer in dir to input judged by every validator in turn, each of which must accept;
// the first that rejects gives the verdict and leaves its feedback directory. The default
// validator's rejection is WRONG ANSWER, its message for -v alone.
Verdict judge_answer(const std::vector<OutputValidator> &validators, bool default_validation,
                     const Test &test, const std::string &input, const std::string &dir);

// Whether an input validator accepts a test's input (exit 42), run in cwd with its output in
// out_path; strict: any exit but 42 and 43 is a fault, else a rejection. message: the first
// line of its output.
bool input_accepted(const Prepared &validator, const std::string &name, const Test &test,
                    bool strict, const std::string &cwd, const std::string &out_path,
                    std::string &message);

// Whether the output validator accepts a validation case's .out as the team's output, run in
// a new directory dir.
bool output_accepted(const OutputValidator &validator, const Test &test, const std::string &dir);

} // namespace judge
