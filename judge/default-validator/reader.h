// A byte stream read one byte at a time with one byte of lookahead, counting its lines.
// Cost: O(1) a byte, the stream's own buffer in memory.
#pragma once

#include <cstdio>

struct Reader {
    std::FILE *file;
    int next;      // the next byte, or EOF
    long line = 1; // the line of the next byte, from 1

    explicit Reader(std::FILE *f) : file(f), next(getc_unlocked(f)) {}

    int peek() const { return next; }
    int get()
    {
        int c = next;
        if (c == '\n')
            line++;
        if (c != EOF)
            next = getc_unlocked(file);
        return c;
    }
};

// White space as the C locale's isspace has it: space, \t, \n, \v, \f and \r.
inline bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
