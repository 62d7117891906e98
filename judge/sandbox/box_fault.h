// judge-box's socket to judge, and its one way to fail: a fault message to judge, then exit.
#pragma once

#include <string>

namespace judge::box {

// The socket to judge, inherited as file descriptor 3.
constexpr int sock = 3;

// A failure of judge-box itself: one fault message to judge (what, then errno's text), the
// same line to standard error, then exit 2.
[[noreturn]] void fail(const std::string &what);

} // namespace judge::box
