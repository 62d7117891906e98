// The default validator's flags, the package's validator_flags: how tokens are compared.
#pragma once

#include <string>

struct Flags {
    bool case_sensitive = false;         // letters compare by case too
    bool space_change_sensitive = false; // white space must match byte for byte
    double absolute_tolerance = -1;      // negative: none
    double relative_tolerance = -1;      // negative: none

    // With a tolerance, answer tokens that are numbers compare by value.
    bool numeric() const { return absolute_tolerance >= 0 || relative_tolerance >= 0; }
};

// Reads the flags of argv[0..argc): case_sensitive, space_change_sensitive,
// float_absolute_tolerance E, float_relative_tolerance E, float_tolerance E (both). A
// tolerance E is a finite number of at least 0. On an unknown flag or a bad or missing E,
// returns false with `error` saying which. Cost: O(length of the arguments).
bool parse_flags(int argc, char **argv, Flags &flags, std::string &error);
