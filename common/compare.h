// The closing comparison of an answer under test with its canonical copy, streamed with
// constant memory whatever the files hold.
#pragma once

#include <cstdio>

enum class likeness { same, lenient, different };

// Compares two files read from their start:
//   same      byte for byte identical (as `diff a b` finds no difference);
//   lenient   otherwise equal line for line once all white space is removed from every
//             line and letters are folded to lower case (as `diff -biw a b` finds no
//             difference: the number of lines counts, a missing newline at the end of
//             the last line does not, and a file with a NUL byte is compared byte for
//             byte alone, as diff does with binary files);
//   different otherwise.
// Cost: one pass over each file, or two when the files are not identical.
likeness compare(std::FILE *a, std::FILE *b);
