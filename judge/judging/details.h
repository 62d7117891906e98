// What -v shows below a test's row: the run's own notes, the tail of its standard error and,
// for a rejection, the validator's message and the first line where the answer differs from
// the canonical copy the validator left in its feedback directory, else from the judges'.
#pragma once

#include "groups.h"
#include "outcome.h"

#include <string>

namespace judge {

// interactive: the answer went to the validator alone, and is not compared.
std::string details(const Outcome &outcome, const Test &test, bool interactive);

} // namespace judge
