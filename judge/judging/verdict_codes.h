// A verdict kind's codes, each kind's in one place: the short code that the tables, the JSON
// and the report page show, and the package format's code that a submission's requirements
// count (package/expectations.h).
#pragma once

#include "verdict.h"

#include <string>

namespace judge {

// The short code: AC, WA, TLE, MLE, OLE, RTE, NA, CE.
std::string verdict_code(Kind kind);

// The format's code: CORRECT! is AC, a rejection or no answer WA, a time limit TLE, a crash,
// the memory or the output limit RTE; 0 for a verdict that is none of them (a compile error).
unsigned format_code(const Verdict &verdict);

} // namespace judge
