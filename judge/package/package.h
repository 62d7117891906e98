// A problem package as judge reads it, in the legacy format or in 2025-09 (and its 2023-07
// draft): problem.yaml (its version's words from package/words.h), judge's own judge.yaml
// (which judging systems ignore), the test data as a tree of groups (package/groups.h), the
// validators, and the submissions with what each must get.
// Reading checks what judge relies on; a value of the wrong type, a mode judge does not
// support, a test without its answer or a link out of the package is a fault; an unknown key
// a warning.
#pragma once

#include "constants.h"
#include "expectations.h"
#include "groups.h"
#include "judge_limits.h"
#include "words.h"

#include <string>
#include <vector>

namespace judge {

struct Program {             // a submission or a validator: one file, or a directory
    std::string name;        // the file's or directory's name
    std::string path;
    std::string kind;        // submissions: the directory below submissions/ (accepted, ...)
    std::vector<Requirement> requirements;  // 2025-09 submissions: what it must get
    Declared declared;                      // ... and what submissions.yaml says it is
};

struct Package {
    std::string dir;                 // absolute, links resolved
    std::string base;                // the problem's short name: the directory's name
    const Words *words = nullptr;    // of its version
    std::string validation = "default";   // "default", or "custom": its own output validator
    bool interactive = false, scoring = false, multi_pass = false, submit_answer = false;
    double time_limit = 0;           // .timelimit (legacy) or limits' time_limit, else 0
    double time_multiplier = 5, time_safety_margin = 2;  // accepted to limit, limit to TLE
    double time_resolution = 1;      // the inferred limit is a multiple of it (2025-09)
    int validation_passes = 2;       // multi-pass: the most passes
    long long memory_mb = default_memory_mb, output_mb = default_output_mb;
    long long code_kb = 0;           // 2025-09: the most a submission's files hold, 0 for none
    Guarantees guarantees;           // 2025-09: its compiles' and validators' resources
    bool allow_writing_files = false;    // 2025-09: else a run's directory is read-only
    bool file_convention = false;    // judge.yaml, judge's own file: convention: file, the
                                     // file convention for the SOLUTIONs given
    std::vector<std::string> languages;  // 2025-09: the languages allowed, empty for all
    Constants constants;
    std::vector<std::string> validator_flags;
    Group groups;                    // data/: sample and secret, and their groups
    std::vector<Test> tests;         // every case of sample and secret, in order
    std::vector<Test> invalid_input, invalid_output, valid_output;
    std::vector<Program> output_validators, input_validators, submissions;
};

// Reads the package in dir; throws Fault.
Package read_package(const std::string &dir);

} // namespace judge
