// An interactive test's run: the solution in its sandbox and the output validator beside it
// on the host, joined by pipes. judge relays the solution's output to the validator, counting
// it against the output limit; the verdict weighs who ended first (verdict.h).
#pragma once

#include "groups.h"
#include "outcome.h"
#include "sandbox.h"
#include "validators.h"

#include <string>

namespace judge {

// request: the run's limits and files, without its standard input and output; dir: the
// test's scratch directory; program: the solution's name, for messages; output_sum: the
// output limit holds standard output and standard error together (2025-09), else each.
Outcome run_interactive(Box &box, const OutputValidator &validator, const Test &test,
                        const std::string &input, const RunRequest &request,
                        const std::string &dir, const std::string &program, bool verbose,
                        bool output_sum);

} // namespace judge
