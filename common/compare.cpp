#include "compare.h"

#include <cstring>

namespace {

// Byte for byte, a block of each at a time; a read that fails ends its file there.
bool identical(std::FILE *a, std::FILE *b)
{
    char x[4096], y[4096];
    for (;;) {
        size_t n = std::fread(x, 1, sizeof x, a);
        if (n != std::fread(y, 1, sizeof y, b) || std::memcmp(x, y, n) != 0)
            return false;
        if (n < sizeof x)
            return true;
    }
}

// The letters and line ends of a file as `diff -biw` compares them: white space other than
// the newline is skipped, letters are folded to lower case, and a last line without its
// newline gets one.
struct folded {
    std::FILE *f;
    int last = '\n'; // the last byte read; a newline before the first, so an empty file
                     // gets no line end

    int next()
    {
        for (;;) {
            int c = std::getc(f);
            if (c == EOF) {
                if (last == '\n')
                    return EOF;
                last = '\n';
                return '\n';
            }
            last = c;
            if (c == '\n')
                return c;
            if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r')
                continue;
            return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
        }
    }
};

bool equal_folded(std::FILE *a, std::FILE *b)
{
    folded x{a}, y{b};
    int c;
    do {
        c = x.next();
        // A file with a NUL byte is binary to diff, which then compares bytes alone.
        if (c != y.next() || c == '\0')
            return false;
    } while (c != EOF);
    return true;
}

} // namespace

likeness compare(std::FILE *a, std::FILE *b)
{
    if (identical(a, b))
        return likeness::same;
    std::rewind(a);
    std::rewind(b);
    return equal_folded(a, b) ? likeness::lenient : likeness::different;
}
