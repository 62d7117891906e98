// What a validator leaves, as judge reads it: the first line of a file of its output, made
// visible, and the first line of the message in its feedback directory.
#pragma once

#include <string>
#include <string_view>

namespace judge {

// The first line of a file, or of the start of one (its first 4 KiB), without its
// newline, made visible (200 bytes at most).
std::string first_line(const std::string &path);
std::string first_line_of(std::string_view head);

// The first line of dir's feedback/judgemessage.txt.
std::string judge_message(const std::string &dir);

} // namespace judge
