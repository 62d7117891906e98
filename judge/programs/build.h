// A program's build (a compile, or a validator's build script) run in a sandbox of its own:
// its files copied in, its command run under a compile's limits, the run directory's files
// collected into a directory, its output kept as its log.
#pragma once

#include "languages.h"
#include "programs.h"
#include "sandbox.h"

#include <string>
#include <utility>
#include <vector>

namespace judge {

// Runs command in a sandbox of its own (the language's binds and compile environment, none
// for lang null), files (name in the run directory, host path) copied in, and collects the
// run directory's files into out. Returns the report; log holds the build's output.
RunReport run_build(const std::vector<std::string> &command,
                    const std::vector<std::pair<std::string, std::string>> &files,
                    const std::string &out, const Language *lang, const BuildSettings &settings,
                    int cpu, std::string &log);

// Whether the build ended well: it ran, within its limits, and exited 0.
bool built(const RunReport &r);

} // namespace judge
