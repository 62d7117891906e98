// A language's tools (its compiler, its interpreter) where the sandbox finds them, and what
// to install when it does not.
#pragma once

#include "languages.h"
#include "programs.h"

#include <string>

namespace judge {

// What to do about a program the sandbox cannot find: one installed where the sandbox does
// not look is named, so that the hint asks only for the system's own.
std::string install_hint(const std::string &program, const Language &lang);

// Makes a command's program the path the sandbox finds it at; false, with what to install
// in p.skipped, when it is not there. The program's own files (/judge/...) are there.
bool in_sandbox(std::string &program, const Language &lang, Prepared &p);

} // namespace judge
