// The default validator's judgement: the team output compared with the judges' answer
// token by token, a token being a run of bytes other than white space (reader.h).
//
// White space between, before and after the tokens is ignored, whatever its amount and
// kind (a carriage return is white space, so CRLF line ends and a missing last newline
// pass); with space_change_sensitive every run of it must be the answer's, byte for byte.
// Tokens compare byte for byte, ASCII letters folded to lower case unless case_sensitive.
// With a tolerance, an answer token that is a number (number.h) needs a team token that
// is a number too, within the absolute tolerance of it or within the relative tolerance
// times the answer's magnitude; every other token compares as text.
//
// Each stream is read once, in memory at most `cap` bytes of a token from each: a token
// longer than that still compares as text, in full, but is never a number (the judges'
// answer cannot ask for one; a team token so long is not one).
#pragma once

#include "flags.h"

#include <cstdio>
#include <string>

constexpr size_t token_cap = size_t(1) << 20;

struct Verdict {
    bool accepted;
    std::string message; // a rejection's one line: where, what was expected, what came
};

// Cost: O(bytes read), memory O(cap). A read that fails ends the stream there: the
// caller checks the streams' error flags.
Verdict compare_tokens(std::FILE *answer, std::FILE *team, const Flags &flags,
                       size_t cap = token_cap);
