#include "number.h"

#include <cmath>
#include <cstdlib>

bool parse_number(const std::string &token, double &value)
{
    // strtod skips leading white space, which no token holds; a NUL byte ends its reading
    // early, so a token holding one is never whole.
    if (token.empty())
        return false;
    char *end;
    double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
