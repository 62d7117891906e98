// package: guess
// Closes its standard input, makes a guess it cannot read the reply to, and keeps running
// without writing more: the validator waits for the next guess until the wall-clock limit.
// expect: ^closes-stdin\.cpp: TIME LIMIT EXCEEDED
#include <cstdio>
#include <unistd.h>

int main()
{
    close(0);
    std::puts("500");
    std::fflush(stdout);
    for (;;)
        pause();
}
