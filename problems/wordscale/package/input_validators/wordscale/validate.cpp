// The input validator of wordscale: exits 42 when standard input is a wordscale input in
// its canonical layout and inside its limits, else 43 with one line on standard error
// naming the line and what is wrong. Canonical: one or more cases, each a line holding
// the word count (1 to 100) and then one line a word (1 to 20 letters a to z); then a line
// holding 0, and nothing after it. Numbers are in plain decimal (no sign, no leading zero)
// and every line ends with a newline.
#include "input_reader.h"

namespace {

// Reads one word line.
void word()
{
    int letters = 0;
    for (; c >= 'a' && c <= 'z'; advance())
        if (letters <= 20)
            letters++;
    if (letters == 0)
        expected("a word of letters a to z");
    if (letters > 20)
        reject("the word is longer than 20 letters");
    take('\n', "a letter a to z or the end of the line");
}

} // namespace

int main()
{
    c = std::getchar();
    for (int cases = 0;; cases++) {
        long n = number("the word count", 0, 100);
        if (n == 0 && cases == 0)
            reject("the closing 0 comes before any case");
        take('\n', "the end of the line");
        if (n == 0)
            break;
        for (long i = 0; i < n; i++)
            word();
    }
    if (c != EOF)
        expected("the end of the file after the closing 0");
    return 42;
}
