// Values as a package and judge's command line write them: a flags string's words, a number
// of seconds, of megabytes, a positive factor. Each says only whether the text is one.
#pragma once

#include <string>
#include <vector>

namespace judge {

// Words of a flags string, split at white space.
std::vector<std::string> split_flags(const std::string &flags);

// True when text is a positive number of seconds, at most a day.
bool parse_seconds(const std::string &text, double &value);
// True when text is a positive whole number of megabytes, at most 1048576.
bool parse_megabytes(const std::string &text, long long &value);
// True when text is a positive number below a million (a time multiplier).
bool parse_positive(const std::string &text, double &value);

} // namespace judge
