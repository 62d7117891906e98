// The table of solutions by test groups, as the submissions mode prints it below the
// summaries: a row a solution, a column a group, each cell the group's verdict code and
// largest time (CE for a COMPILE ERROR, - for a group it did not run), the columns aligned
// as a terminal shows them.
#pragma once

#include "record.h"

#include <string>

namespace judge {

// The table of solutions (rows) by test groups (columns), its columns aligned.
std::string group_table(const Results &r);

} // namespace judge
