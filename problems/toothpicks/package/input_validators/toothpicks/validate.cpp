// The input validator of toothpicks: exits 42 when standard input is a toothpicks input in
// its canonical layout and inside its limits, else 43 with one line on standard error
// naming the line and what is wrong. Canonical: one or more lines, each a number n from 1
// to 5000 in plain decimal (no sign, no leading zero) and a newline, and nothing else.
#include "input_reader.h"

int main()
{
    c = std::getchar();
    do {
        number("n", 1, 5000);
        take('\n', "the end of the line");
    } while (c != EOF);
    return 42;
}
