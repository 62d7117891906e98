/*
 * Reads integers, words and literals from a stream or a string, each reader leaving its position
 * just after what it took. The number readers skip white space, gather a magnitude digit by digit,
 * then apply the sign and clamp. Streams look one character ahead and push it back; strings
 * advance the caller's pointer.
 */
#include "scan.h"

#include <cassert>
#include <cctype>
#include <cstring>

namespace {

bool is_space(int c) { return c != EOF && std::isspace(static_cast<unsigned char>(c)); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Appends one digit to a magnitude that saturates just above the int range.
void add_digit(number *mag, int c)
{
    // Testing before multiplying bounds the magnitude at 2147483648 * 10 + 9, well within long
    // long; later digits are consumed but dropped.
    if (*mag <= int_above)
        *mag = *mag * 10 + (c - '0');
}

number signed_value(number mag, bool negative)
{
    // A magnitude of 2147483648 becomes int_above when positive but stays exactly INT_MIN when
    // negative.
    number v = negative ? -mag : mag;
    if (v > INT_MAX)
        return int_above;
    if (v < INT_MIN)
        return int_below;
    return v;
}

} // namespace

void skip_space(std::FILE *f)
{
    int c;
    while (is_space(c = std::getc(f)))
        ;
    if (c != EOF)
        std::ungetc(c, f);
}

void skip_space(const char *&s)
{
    while (*s && is_space(static_cast<unsigned char>(*s)))
        ++s;
}

bool scan_int(std::FILE *f, number *v)
{
    skip_space(f);
    int c = std::getc(f);
    bool negative = c == '-';
    if (c == '-' || c == '+')
        c = std::getc(f);
    if (!is_digit(c)) {
        if (c != EOF)
            std::ungetc(c, f);
        return false;
    }
    number mag = 0;
    for (; is_digit(c); c = std::getc(f))
        add_digit(&mag, c);
    if (c != EOF)
        std::ungetc(c, f);
    *v = signed_value(mag, negative);
    return true;
}

bool scan_int(const char *&s, number *v)
{
    skip_space(s);
    // Scanning with a copy leaves s at the sign when no digit follows, unlike the stream reader.
    const char *p = s;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (!is_digit(*p))
        return false;
    number mag = 0;
    for (; is_digit(*p); ++p)
        add_digit(&mag, *p);
    s = p;
    *v = signed_value(mag, negative);
    return true;
}

bool scan_word(const char *&s, char *word, int size)
{
    skip_space(s);
    int len = 0;
    while (s[len] && !is_space(static_cast<unsigned char>(s[len])))
        ++len;
    if (len == 0)
        return false;
    // Strictly less, to leave room for the NUL: size 4 holds three characters.
    assert(len < size);
    std::memcpy(word, s, len);
    word[len] = '\0';
    s += len;
    return true;
}

bool scan_literal(const char *&s, const char *text)
{
    size_t len = std::strlen(text);
    // strncmp stops at the end of s, so a shorter string simply fails to match and s stays put.
    if (std::strncmp(s, text, len) != 0)
        return false;
    s += len;
    return true;
}
