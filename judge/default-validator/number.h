// Whether a token is a floating-point number, and its value: the whole token must read as
// strtod reads a number (decimal or hexadecimal, with an optional sign and exponent, so
// "1e-3", "0.001", "+1.0", ".5" and "0x1p-3" all are), and its value must be finite (so
// "inf", "nan" and "1e999" are not numbers). Cost: O(length).
#pragma once

#include <string>

bool parse_number(const std::string &token, double &value);
