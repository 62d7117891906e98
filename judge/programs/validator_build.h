// A validator made ready to run: built once (its build script or its sources, in a sandbox
// that may see the package) into judge's cache, and run outside the sandbox as the judges'
// own code.
#pragma once

#include "package.h"
#include "programs.h"

#include <string>

namespace judge {

// Builds the validator (kept in cache, a directory per package, validator and content);
// what:  "output validator" or "input validator", for messages. Throws Fault on a failed
// build; a language that is not installed, or none, gives skipped.
Prepared prepare_validator(const Program &validator, const Package &package,
                           const std::string &cache, const std::string &what,
                           const BuildSettings &settings, int cpu);

} // namespace judge
