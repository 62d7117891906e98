// The character-level reader of the input validators: it reads standard input one
// character at a time and rejects, with "line N: WHAT" on standard error and exit status
// 43, anything that is not exactly what the validator asks for next. Unlike the kit's
// bounded readers it skips nothing: no white space, no sign, no leading zero.
#pragma once
#include <cstdio>
#include <cstdlib>

namespace {

int c;         // the next character of the input, EOF at its end
long line = 1; // the line c stands on

// What c is, in words.
const char *found()
{
    static char text[16];
    switch (c) {
    case EOF: return "the end of the file";
    case '\n': return "the end of the line";
    case ' ': return "a space";
    case '\t': return "a tab";
    case '\r': return "a carriage return";
    }
    if (c > ' ' && c < 127)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", c);
    return text;
}

// Rejects the input: "line N: WHAT" on standard error, exit status 43.
[[noreturn]] void reject(const char *what)
{
    std::fprintf(stderr, "line %ld: %s\n", line, what);
    std::exit(43);
}

[[noreturn]] void expected(const char *what)
{
    char text[96];
    std::snprintf(text, sizeof text, "expected %s, found %s", what, found());
    reject(text);
}

void advance()
{
    if (c == '\n')
        line++;
    c = std::getchar();
}

// Reads the character `want`, described as `what`.
void take(int want, const char *what)
{
    if (c != want)
        expected(what);
    advance();
}

// Reads a number from lo to hi (hi below LONG_MAX / 10) in plain decimal: digits only, no
// sign, no leading zero. `name` describes it.
long number(const char *name, long lo, long hi)
{
    if (c < '0' || c > '9')
        expected(name);
    char text[96];
    long value = 0;
    if (c == '0') {
        advance();
        if (c >= '0' && c <= '9') {
            std::snprintf(text, sizeof text, "%s has a leading zero", name);
            reject(text);
        }
    }
    for (; c >= '0' && c <= '9'; advance())
        if (value <= hi)
            value = value * 10 + (c - '0');
    if (value < lo || value > hi) {
        std::snprintf(text, sizeof text, "%s is outside %ld to %ld", name, lo, hi);
        reject(text);
    }
    return value;
}

} // namespace
