// What each submission of a 2025-09 package must get: the requirements of its directory's
// defaults (accepted, rejected, wrong_answer, time_limit_exceeded, run_time_error,
// brute_force) as submissions.yaml amends them, and of every glob of submissions.yaml that
// matches it, each over all test cases or over the groups and cases its test glob matches:
// the verdicts permitted on every case, those of which one case must get one, the score, a
// judge message; and whether it bounds the time limit from below or above. (The legacy
// format's expectations are its verdict directories alone: see verdict.h; how results meet
// these requirements: meets.h.)
#pragma once

#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace judge {

// The format's four verdicts of a test case, as bits of a set.
enum Code : unsigned { AC = 1, WA = 2, TLE = 4, RTE = 8, all_codes = 15 };

enum class TimeLimitUse { by_default, no, lower, upper };

struct Requirement {
    std::string source;           // where it is given, for messages
    std::string tests;            // the test glob, "" for every case
    unsigned permitted = all_codes, required = all_codes;
    bool scored = false;
    double score_low = 0, score_high = 0;
    std::string message;          // "" or a text one judgemessage.txt must hold
    TimeLimitUse use = TimeLimitUse::by_default;

    bool lower_bound() const;     // its cases bound the time limit from below
    bool upper_bound() const;     // ... and from above
};

// What submissions.yaml says a submission is: its language (a code of the format's table,
// which then decides over its files' extensions) and its entry point, each "" where no glob
// that matches it gives one.
struct Declared {
    std::string language, entrypoint;
};

// The language and entry point of the submission at path (relative to submissions/) that the
// globs of submissions.yaml's node matching it give; two globs that give it different ones
// are a fault naming both.
Declared declared_of(const std::string &path, const YAML::Node &yaml, const std::string &file);

// The requirements of the submission at path (relative to submissions/, "accepted/a.py"),
// from the defaults and submissions.yaml's node (null when there is none); file names it.
std::vector<Requirement> requirements_of(const std::string &path, const YAML::Node &yaml,
                                         const std::string &file);

// Warns of the keys of submissions.yaml that are neither the format's nor match a test
// case or group (a misspelt "permited" would be taken for a group).
void warn_unknown_submission_keys(const YAML::Node &yaml, const std::string &file,
                                  const std::vector<std::string> &names);

// True when a glob of the format (* within a name, {a,b} alternatives) matches path or one
// of its parent directories.
bool glob_matches(const std::string &glob, const std::string &path);

// The codes of a set, as a message names them: "AC, WA".
std::string codes_text(unsigned codes);

} // namespace judge
