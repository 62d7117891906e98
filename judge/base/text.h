// Text as judge prints it: what a solution, a compiler or a file name brings is shown with
// its control characters and invalid bytes made visible, so that it cannot move the cursor,
// forge a row or type into the judges' terminal; times and sizes in the rows' units.
#pragma once

#include <string>
#include <string_view>

namespace judge {

// TEXT with every byte below 0x20 (newline and tab included), DEL and bytes of invalid
// UTF-8 shown as ^X, ^?, or \xHH; at most max bytes of TEXT are shown, then "...".
std::string visible(std::string_view text, size_t max = 4096);

std::string seconds(long long ms);          // "0.03"
std::string mebibytes(long long bytes);     // "1.7"
std::string number(double value);           // "2.5", as %g prints it: a limit, a factor, a score

// Whole file, at most max bytes (the rest is left unread); "" when it cannot be read.
std::string read_file(const std::string &path, size_t max = 1 << 20);

// Each line of text made visible (at most max bytes of it) and indented by indent, each
// ending in a newline.
std::string indented(std::string_view text, const std::string &indent, size_t max = 300);

// what, then the text of errno: the message of a failed system call.
std::string errno_text(const std::string &what);

// A warning on the judges' side: "judge: warning: MESSAGE" on standard error, made visible;
// judging goes on.
void warn(const std::string &message);

// The first n lines of text.
std::string first_lines(std::string_view text, int n);
std::string last_lines(std::string_view text, int n);

} // namespace judge
