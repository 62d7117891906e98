// A program made ready to run (a submission, submission.h; a validator, validator_build.h):
// where it lies, its command and its language's needs, or why it cannot run; and the
// settings its making follows.
#pragma once

#include "languages.h"
#include "package.h"
#include "sandbox.h"

#include <string>
#include <vector>

namespace judge {

struct Prepared {
    std::string name;                   // as given, for messages
    std::string dir;                    // what runs: bound at /judge/program
    std::vector<std::string> command;   // in the sandbox (a validator's: on the host)
    std::vector<std::string> binds;     // the language's directories
    std::vector<std::string> env;       // the language's environment for its runs
    long long address_space_mb = 0;     // the language's address space beyond memory
    bool processes = false;             // the language starts processes
    bool compile_error = false;
    std::string log;                    // the compiler's output
    std::string skipped;                // why it cannot run here (a missing compiler)
    bool no_language = false;           // a validator that is no program: of no language
    bool answers = false;               // a submit-answer submission of answer files in dir,
                                        // a test's at its name with .ans
    std::string warning;                // what the package holds against it, judged anyway
};

struct BuildSettings {
    bool sandbox = true;
    std::vector<std::string> masks;
    const std::vector<Language> *languages = nullptr;
    std::string include_root;           // the package's include/, or ""
    bool include_default = false;       // include/default/ for a language without its own
    long long memory_mb = 2048;         // of the solution's runs ({memory})
    bool sources_only = false;          // a program of no language is skipped (the
                                        // package's own submissions and input validators),
                                        // not run as an executable
    std::string submissions_root;       // the package's submissions/ (its own submissions'
                                        // links may lead there), or ""
    bool answer_files = false;          // submit-answer: a directory of no language's sources
                                        // that holds .ans files is the answers themselves
    Guarantees guarantees;              // the package's for its compiles
    long long code_bytes = 0;           // a submission's files together at most, 0 for any
    std::vector<std::string> allowed;   // the languages a submission may be of, empty for all
    bool refuse_others = false;         // one of another language is refused (a COMPILE ERROR
                                        // saying so), else judged with a warning
};

} // namespace judge
