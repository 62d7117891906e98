// The language table (languages.yaml beside judge, or a judge's own with --languages): how a
// program of each language is told, compiled and run, and finding a program's language and
// entry point by its files.
#pragma once

#include <string>
#include <vector>

namespace judge {

struct Language {
    std::string code, name;
    std::vector<std::string> extensions;
    std::vector<std::string> compile;  // empty: interpreted
    std::vector<std::string> run;
    std::vector<std::string> fallback_run; // run, when run's program is not installed
    std::string main;                  // class, kotlin, file, or ""
    std::string install;
    std::vector<std::string> binds;
    std::vector<std::string> env;          // NAME=VALUE for its runs
    std::vector<std::string> compile_env;  // NAME=VALUE for its compiles
    long long address_space_mb = 0;        // address space beyond the memory limit, where
                                           // memory is an address-space limit
    bool processes = false;
};

// Reads the table; throws Fault naming the file and the key. A language whose run names a
// program the sandbox cannot find, and that has a fallback_run, runs with that instead.
std::vector<Language> read_languages(const std::string &path);

// The language of a program made of files (names relative to dir), or nullptr when none
// or more than one fits; a .py file is Python 2 when its first line names python2.
const Language *language_of(const std::vector<Language> &table, const std::string &dir,
                            const std::vector<std::string> &files);

// The language of the table whose code is code, or nullptr.
const Language *language_coded(const std::vector<Language> &table, const std::string &code);

// The files of a program that are its language's sources (the rest are data or headers
// that the compile or the run may read).
std::vector<std::string> own_files(const Language &lang, const std::vector<std::string> &files);

// The entry point of a program of language lang made of files (relative to dir), or "":
// a file (Python: __main__.py, else the first), or a class (Java: in Main.java, else the
// only file, else the one that declares main, the class whose body holds main; Kotlin: that
// file's class, as kotlinc names it), with its package.
std::string entry_point(const Language &lang, const std::string &dir,
                        const std::vector<std::string> &files);

// command with its placeholders filled in; {files} becomes one word per file (a name that
// begins with "-", like {main}, as ./NAME).
std::vector<std::string> expand(const std::vector<std::string> &command,
                                const std::vector<std::string> &files, const std::string &main,
                                const std::string &dir, long long memory_mb);

} // namespace judge
