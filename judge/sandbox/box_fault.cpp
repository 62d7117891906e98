// judge-box's one way to fail (box_fault.h).
#include "box_fault.h"

#include "box_wire.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace judge::box {

void fail(const std::string &what)
{
    std::string text = what + ": " + std::strerror(errno);
    wire::send(sock, wire::fault, text, {});
    std::fprintf(stderr, "judge-box: %s\n", text.c_str());
    std::exit(2);
}

} // namespace judge::box
