// package: guess
// Writes to its standard error without end, and never guesses: its standard error reaches
// the output limit (or, were it not bounded, the time limit).
// expect: ^stderr-forever\.cpp: OUTPUT LIMIT EXCEEDED
#include <cstdio>

int main()
{
    for (;;)
        std::fputs("noise on standard error\n", stderr);
}
