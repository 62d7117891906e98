// judge's command line: its options, read and checked; a wrong one is a fault naming it.
#pragma once

#include <string>
#include <vector>

namespace judge {

struct Options {
    std::string problem;
    std::vector<std::string> solutions;
    double time_limit = 0;
    long long memory_mb = 0;
    int jobs = 0;
    bool stdio = false, file_convention = false, keep = false, verbose = false, no_sandbox = false,
         write_timelimit = false, validate = false;
    std::string languages, json, html, test;
};

// Reads the command line: --help prints the usage and exits 0; no PROBLEM prints it and
// exits 2.
Options read_options(int argc, char **argv);

} // namespace judge
