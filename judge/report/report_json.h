// The results as JSON, for the CI jobs of problem repositories: every solution and test
// with its verdict, times, memory and messages, the limits and how they were set. The
// format is described in judge/README.md ("The results as JSON").
#pragma once

#include "record.h"

#include <string>

namespace judge {

std::string results_json(const Results &r);

} // namespace judge
