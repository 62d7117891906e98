// The package format's words per version: which version a package's problem.yaml names,
// and how that version spells what judge reads (the file of a group's settings, the keys of
// the validators' arguments, the output validator's directory, the known keys of each
// file, the defaults of the time multipliers). Everything else in judge speaks of the model
// that package.h describes, whatever the version.
#pragma once

#include <string>
#include <vector>

namespace judge {

enum class Version {
    legacy,   // no problem_format_version, "legacy" or "legacy-icpc"
    current,  // "2025-09", and its draft "2023-07-draft"
};

struct Words {
    Version version;
    std::string name;                        // the version as problem.yaml names it
    std::vector<std::string> group_files;    // a group's settings: the first of these found
    std::string input_args, output_args;     // the validators' arguments in a group's settings
    std::string output_validators;           // the directory of the output validator
    double time_multiplier, time_safety_margin;  // accepted time to limit, limit to TLE
    std::vector<std::string> problem_keys, limits_keys, group_keys, case_keys, submission_keys;
};

// The words of the version that problem.yaml's problem_format_version names ("" when it is
// absent); throws Fault naming the key and its value for a version judge does not read.
const Words &words_for(const std::string &version, const std::string &file);

} // namespace judge
