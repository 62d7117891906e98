// package: guess
// Writes to its standard error without end, and never guesses: its standard error is cut
// at the output limit and the run goes on, as judging systems let it, to the time limit.
// expect: ^stderr-forever\.cpp: TIME LIMIT EXCEEDED
#include <cstdio>

int main()
{
    for (;;)
        std::fputs("noise on standard error\n", stderr);
}
