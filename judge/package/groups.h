// The test data as a tree of groups: data/ holds sample and secret, each a group, and the
// groups below them; every test case belongs to the group whose directory holds it. A group's
// settings (the validators' and the submission's arguments) are inherited by the groups and
// cases below it, and a case's own .yaml overrides them; its scoring (aggregation, maximum
// score, the groups it requires passed) is its own. The version's words say which
// directories are groups and how their settings are spelt: in the legacy format every
// directory is a group; in 2025-09 a directory with a test_group.yaml (data/sample and
// data/secret always).
#pragma once

#include "words.h"

#include <map>
#include <string>
#include <vector>

namespace judge {

struct Test {
    std::string name;        // as the row shows it: the path below data/ without ".in"
    std::string input;       // the .in, a path that stays inside the package
    std::string answer;      // the .ans ("" in data/invalid_input)
    std::string output;      // the .out of data/valid_output and data/invalid_output, else ""
    std::vector<std::string> input_flags;   // the input validators' arguments
    std::map<std::string, std::vector<std::string>> input_flags_for;  // per input validator,
                                            // when given so (the others get none)
    std::vector<std::string> output_flags;  // the output validator's arguments
    std::vector<std::string> args;          // the submission's arguments
    bool scored = false;     // in a group that sums or takes the minimum (scoring problems)
    double max_score = 0;    // then its most score, < 0 for unbounded
};

enum class Aggregation { pass_fail, sum, min };

struct Group {
    std::string name;        // below data/: "sample", "secret", "secret/group1"; "" for data/
    Aggregation aggregation = Aggregation::pass_fail;
    double max_score = -1;   // < 0: unbounded
    std::vector<std::string> require_pass;  // groups that must pass for this one to score
    std::vector<Group> groups;              // its groups, in name order
    std::vector<size_t> own;                // its own test cases: indices into the tests
    size_t first = 0, end = 0;              // all its cases and its groups': a range of tests
};

struct TestData {
    Group root;                 // data/: sample and secret
    std::vector<Test> tests;    // every case of sample and secret, in order
    std::vector<Test> invalid_input, invalid_output, valid_output;  // the validation data
};

// What reading data/ needs of problem.yaml.
struct DataRules {
    std::string dir;                               // the package, absolute
    const Words *words = nullptr;
    std::vector<std::string> validator_flags;      // legacy: every case's first output flags
    std::map<std::string, std::string> constants;  // 2025-09: {{name}} in group settings
    bool scoring = false;
};

// Reads data/ (throws Fault: a case without its answer, a link out of the package, a value
// of the wrong type); warns of unknown keys of the group settings and the case files.
TestData read_test_data(const DataRules &rules);

// The arguments of the input validator of that name for a test.
const std::vector<std::string> &input_flags_of(const Test &test, const std::string &validator);

} // namespace judge
