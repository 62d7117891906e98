// Writes the guess 1 without end and reads no reply. The validator rejects the output
// (ten wrong guesses, or output after the right one) and ends first, so its verdict is
// the one judging systems give: wrong answer, not the SIGPIPE the solution then gets.
#include <cstdio>

int main()
{
    for (;;)
        std::fputs("1\n", stdout);
}
