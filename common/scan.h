// Bounded readers with the white-space and number rules of scanf's "%d", " " and "%s".
//
// glibc's scanf keeps every digit of a number in memory, so an answer file under test that
// holds one huge number would cost as much memory as its size. These readers keep no
// digits: a number is read to its last digit whatever its length, and one that does not
// fit an int is clamped to just outside the int range, so it compares unequal to every int
// (it is read, and equals nothing). Header only: the reference solvers use these readers
// too, and link no library of the verifiers'.
#pragma once

#include <cassert>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

// A number as read: exact when it fits an int, else int_above or int_below.
using number = long long;
constexpr number int_above = number{INT_MAX} + 1;
constexpr number int_below = number{INT_MIN} - 1;

inline bool fits_int(number v) { return v >= INT_MIN && v <= INT_MAX; }

// White space as scanf skips it; c as getc returns it (an unsigned char's value, or EOF).
inline bool is_space(int c) { return c != EOF && std::isspace(c); }

namespace scan_detail {

inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Appends one digit to a magnitude that saturates just above the int range.
inline void add_digit(number *mag, int c)
{
    if (*mag <= int_above)
        *mag = *mag * 10 + (c - '0');
}

inline number signed_value(number mag, bool negative)
{
    number v = negative ? -mag : mag;
    if (v > INT_MAX)
        return int_above;
    if (v < INT_MIN)
        return int_below;
    return v;
}

} // namespace scan_detail

// As a white-space directive: skips any amount of white space, none included.
// Cost: one step a skipped character.
inline void skip_space(std::FILE *f)
{
    int c;
    while (is_space(c = std::getc(f)))
        ;
    if (c != EOF)
        std::ungetc(c, f);
}
inline void skip_space(const char *&s)
{
    while (*s && is_space(static_cast<unsigned char>(*s)))
        ++s;
}

// As "%d": skips white space, then reads an optional sign and one or more decimal digits;
// the first character after them is left unread. Returns false, with *v unchanged, when no
// digit follows (a sign read before the failure stays consumed, as in scanf).
// Cost: one step a character read.
inline bool scan_int(std::FILE *f, number *v)
{
    skip_space(f);
    int c = std::getc(f);
    bool negative = c == '-';
    if (c == '-' || c == '+')
        c = std::getc(f);
    if (!scan_detail::is_digit(c)) {
        if (c != EOF)
            std::ungetc(c, f);
        return false;
    }
    number mag = 0;
    for (; scan_detail::is_digit(c); c = std::getc(f))
        scan_detail::add_digit(&mag, c);
    if (c != EOF)
        std::ungetc(c, f);
    *v = scan_detail::signed_value(mag, negative);
    return true;
}
inline bool scan_int(const char *&s, number *v)
{
    skip_space(s);
    const char *p = s;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (!scan_detail::is_digit(*p))
        return false;
    number mag = 0;
    for (; scan_detail::is_digit(*p); ++p)
        scan_detail::add_digit(&mag, *p);
    s = p;
    *v = scan_detail::signed_value(mag, negative);
    return true;
}

// As "%s" into a buffer of `size` bytes: skips white space, then copies the run of
// characters up to the next white space or the end of the string. Returns false when the
// run is empty. The caller's buffer must be able to hold the run: `size` is asserted.
inline bool scan_word(const char *&s, char *word, int size)
{
    skip_space(s);
    int len = 0;
    while (s[len] && !is_space(static_cast<unsigned char>(s[len])))
        ++len;
    if (len == 0)
        return false;
    assert(len < size);
    std::memcpy(word, s, len);
    word[len] = '\0';
    s += len;
    return true;
}

// As a literal in a format: consumes `text` if s begins with it.
inline bool scan_literal(const char *&s, const char *text)
{
    size_t len = std::strlen(text);
    if (std::strncmp(s, text, len) != 0)
        return false;
    s += len;
    return true;
}
