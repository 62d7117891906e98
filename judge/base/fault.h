// A fault on the judges' side: judge stops, says what to fix on one line, and exits 2.
// Raised anywhere (also in a worker thread) as an exception that main reports once.
#pragma once

#include <string>

namespace judge {

struct Fault {
    std::string message;
};

[[noreturn]] inline void fault(std::string message)
{
    throw Fault{std::move(message)};
}

} // namespace judge
