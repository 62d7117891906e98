// The input validator of handloop: exits 42 when standard input is a handloop input in its
// canonical layout and inside its limits, else 43 with one line on standard error naming
// the line and what is wrong. Canonical: one or more cases, each a line holding the number
// of people n (1 to 500) and then, for person 1 to n, a line holding the two people whose
// hands that person holds (each 1 to n) apart by a single space; then a line holding 0,
// and nothing after it. Numbers are in plain decimal (no sign, no leading zero) and every
// line ends with a newline.
#include "input_reader.h"

int main()
{
    c = std::getchar();
    for (int cases = 0;; cases++) {
        long n = number("the number of people", 0, 500);
        if (n == 0 && cases == 0)
            reject("the closing 0 comes before any case");
        take('\n', "the end of the line");
        if (n == 0)
            break;
        for (long p = 1; p <= n; p++) {
            number("the first hand", 1, n);
            take(' ', "a space");
            number("the second hand", 1, n);
            take('\n', "the end of the line");
        }
    }
    if (c != EOF)
        expected("the end of the file after the closing 0");
    return 42;
}
