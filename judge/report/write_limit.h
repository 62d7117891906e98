// --write-timelimit: the time limit judge set, kept in the package where its version reads
// it: .timelimit in the legacy format; limits.time_limit of problem.yaml in 2025-09, its
// other lines and comments left as they are.
#pragma once

#include "package.h"

#include <string>

namespace judge {

// Writes the limit; returns the file written. Throws Fault when problem.yaml's limits are
// not a block of keys that judge can edit line by line (a map in flow style).
std::string write_time_limit(const Package &package, double seconds);

// problem.yaml's text with limits.time_limit set to value: the line replaced where there is
// one, else added first in the limits block, else a limits block added at the end; "" when
// limits is written in flow style.
std::string with_time_limit(const std::string &yaml, const std::string &value);

} // namespace judge
