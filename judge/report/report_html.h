// The results as one self-contained HTML page (no network, no script): the table of
// solutions by test groups in colour, each time a bar against the time limit, how the time
// limit was set, and the details of each solution not as expected: the deciding test, the
// validator's message, standard error or the compiler's output, and every test's row.
#pragma once

#include "record.h"

#include <string>

namespace judge {

std::string results_html(const Results &r);

} // namespace judge
