// A submission made ready to run: copied or compiled, in a sandbox of its own, into a
// directory that its runs see at /judge/program.
#pragma once

#include "package.h"
#include "programs.h"

#include <string>

namespace judge {

// Copies or compiles the submission at path (a file or a directory) into work, an empty
// directory, in the language and with the entry point declared where submissions.yaml gives
// them. A missing compiler is a skip, with what to install; a declared language that the
// table lacks a skip naming it. Files over the code limit are refused before compiling, as
// a COMPILE ERROR saying so.
Prepared prepare_submission(const std::string &path, const std::string &work,
                            const BuildSettings &settings, int cpu, const Declared &declared = {});

} // namespace judge
