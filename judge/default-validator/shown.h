// Text from the team output (or the answer) made safe for a message: in double quotes,
// control characters, bytes outside ASCII, the quote and the backslash written as
// escapes (\n, \r, \t, \", \\, else \xNN), at most 40 bytes of it, then "..." when it held
// more or `cut` says the text itself was cut. Cost: O(min(length, 40)).
#pragma once

#include <string>

std::string shown(const std::string &text, bool cut = false);
