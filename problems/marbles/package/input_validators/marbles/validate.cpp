// The input validator of marbles: exits 42 when standard input is a marbles input in its
// canonical layout and inside its limits, else 43 with one line on standard error naming
// the line and what is wrong. Canonical: one or more lines, each a case of three piles in
// plain decimal (no sign, no leading zero) apart by single spaces, then a newline, and
// nothing else. Piles are 0 or more and total at most 500.
#include "input_reader.h"

int main()
{
    c = std::getchar();
    do {
        long total = number("the first pile", 0, 500);
        take(' ', "a space");
        total += number("the second pile", 0, 500);
        take(' ', "a space");
        total += number("the third pile", 0, 500);
        if (total > 500)
            reject("the piles total more than 500");
        take('\n', "the end of the line");
    } while (c != EOF);
    return 42;
}
