// A problem package in the legacy problem package format, as judge reads it: problem.yaml
// and .timelimit, the test groups of data/ with their testdata.yaml, the validators and the
// submissions. Reading checks what judge relies on; a value of the wrong type, a mode judge
// does not support, a test without its answer or a link out of the package is a fault.
#pragma once

#include <string>
#include <vector>

namespace judge {

struct Test {
    std::string name;        // as the row shows it: the path below data/ without ".in"
    std::string input;       // the .in, a path that stays inside the package
    std::string answer;      // the .ans
    std::vector<std::string> input_flags;   // the group's input_validator_flags
    std::vector<std::string> output_flags;  // validator_flags, then the group's flags
};

struct Program {             // a submission or a validator: one file, or a directory
    std::string name;        // the file's or directory's name
    std::string path;
    std::string kind;        // submissions: the verdict directory (accepted, ...)
};

struct Package {
    std::string dir;                 // absolute, links resolved
    std::string base;                // the problem's short name: the directory's name
    std::string validation = "default";
    bool interactive = false;
    double time_limit = 0;           // .timelimit, or 0
    double time_multiplier = 5, time_safety_margin = 2;
    long long memory_mb = 2048, output_mb = 8;
    std::vector<std::string> validator_flags;
    std::vector<Test> tests;
    std::vector<Program> output_validators, input_validators, submissions;
};

// Reads the package in dir; throws Fault.
Package read_package(const std::string &dir);

// Words of a flags string, split at white space.
std::vector<std::string> split_flags(const std::string &flags);

// True when text is a positive number of seconds, at most a day.
bool parse_seconds(const std::string &text, double &value);
// True when text is a positive whole number of megabytes, at most 1048576.
bool parse_megabytes(const std::string &text, long long &value);

} // namespace judge
