// Where the kit's own files are, for a judge in the build tree or installed: judge's own
// directory, the kit's packages, the language table and the validators' cache; and which
// of the kit's and the package's paths the sandbox must hide.
#pragma once

#include "options.h"
#include "package.h"

#include <string>
#include <vector>

namespace judge {

// Where judge is: its directory, links resolved.
std::string kit_bin();

// PROBLEM's package directory: a directory, or the name of one of the kit's packages.
std::string find_package(const std::string &problem, const std::string &bin);

// The language table: --languages FILE, else the kit's.
std::string find_languages(const Options &o, const std::string &bin);

// The kit's and the package's paths, which the sandbox hides where it shows them.
std::vector<std::string> masks_of(const Package &p, const std::string &bin);

// The validators' cache (${XDG_CACHE_HOME:-~/.cache}/judging-kit/validators), else a
// directory in scratch.
std::string cache_dir(const std::string &scratch);

} // namespace judge
