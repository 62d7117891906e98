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

// A sandbox that did not start: the reason, with what bubblewrap needs when it is bwrap's.
[[noreturn]] inline void sandbox_fault(const std::string &error)
{
    const std::string bwrap = "the sandbox does not start: ";
    if (error.compare(0, bwrap.size(), bwrap) == 0)
        fault(error + " (bubblewrap needs user namespaces: sysctl kernel.unprivileged_userns_clone=1,"
                      " or run judge as root)");
    fault(error);
}

} // namespace judge
