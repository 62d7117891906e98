// A scoring problem's score of an accepted test case, from its output validator's feedback
// directory: score.txt (at most the case's maximum, when it has one), or score_multiplier.txt
// (a share from 0 to 1 of its maximum), or else the maximum itself. A case of an unbounded
// group must have score.txt; one of a pass-fail group, or of the samples, scores nothing
// (its files are ignored). Anything else the format calls a judge error is a fault.
#pragma once

#include "groups.h"

#include <string>

namespace judge {

// what names the validator in a fault.
double case_score(const Test &test, const std::string &feedback_dir, const std::string &what);

} // namespace judge
