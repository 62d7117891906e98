// Bounded readers with the white-space and number rules of scanf's "%d", " " and "%s".
//
// glibc's scanf keeps every digit of a number in memory, so an answer file under test that
// holds one huge number would cost as much memory as its size. These readers keep no
// digits: a number is read to its last digit whatever its length, and one that does not
// fit an int is clamped to just outside the int range, so it compares unequal to every int
// (it is read, and equals nothing).
#pragma once

#include <climits>
#include <cstdio>

// A number as read: exact when it fits an int, else int_above or int_below.
using number = long long;
constexpr number int_above = number{INT_MAX} + 1;
constexpr number int_below = number{INT_MIN} - 1;

inline bool fits_int(number v) { return v >= INT_MIN && v <= INT_MAX; }

// As a white-space directive: skips any amount of white space, none included.
// Cost: one step a skipped character.
void skip_space(std::FILE *f);
void skip_space(const char *&s);

// As "%d": skips white space, then reads an optional sign and one or more decimal digits;
// the first character after them is left unread. Returns false, with *v unchanged, when no
// digit follows (a sign read before the failure stays consumed, as in scanf).
// Cost: one step a character read.
bool scan_int(std::FILE *f, number *v);
bool scan_int(const char *&s, number *v);

// As "%s" into a buffer of `size` bytes: skips white space, then copies the run of
// characters up to the next white space or the end of the string. Returns false when the
// run is empty. The caller's buffer must be able to hold the run: `size` is asserted.
bool scan_word(const char *&s, char *word, int size);

// As a literal in a format: consumes `text` if s begins with it.
bool scan_literal(const char *&s, const char *text);
