// The validation data of a 2025-09 package, checked before any submission runs: each input
// of data/invalid_input must be rejected by at least one input validator, and each .out of
// data/invalid_output and data/valid_output rejected, or accepted, by the output validator
// (as the team's output, with its .in and .ans). A case that is not is a fault naming it.
#pragma once

#include "judging.h"

#include <vector>

namespace judge {

// input_validators: those built (a skipped one is not asked); with none, the invalid inputs
// are skipped with a warning.
void check_validation_data(Judging &judging, const Package &package,
                           const std::vector<Prepared> &input_validators);

} // namespace judge
