// The input validator of wordscale: exits 42 when standard input is a wordscale input in
// its canonical layout and inside its limits, else 43 with one line on standard error
// naming the line and what is wrong. Canonical: one or more cases, each a line holding
// the word count (1 to 100) and then one line a word (1 to 20 letters a to z); then a line
// holding 0, and nothing after it. Numbers are in plain decimal (no sign, no leading zero)
// and every line ends with a newline.
#include <cstdio>
#include <cstdlib>

namespace {

int c;         // the next character of the input, EOF at its end
long line = 1; // the line c stands on

// What c is, in words.
const char *found()
{
    static char text[16];
    switch (c) {
    case EOF: return "the end of the file";
    case '\n': return "the end of the line";
    case ' ': return "a space";
    case '\t': return "a tab";
    case '\r': return "a carriage return";
    }
    if (c > ' ' && c < 127)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", c);
    return text;
}

// Rejects the input: "line N: WHAT" on standard error, exit status 43.
[[noreturn]] void reject(const char *what)
{
    std::fprintf(stderr, "line %ld: %s\n", line, what);
    std::exit(43);
}

[[noreturn]] void expected(const char *what)
{
    char text[96];
    std::snprintf(text, sizeof text, "expected %s, found %s", what, found());
    reject(text);
}

void advance()
{
    if (c == '\n')
        line++;
    c = std::getchar();
}

// Reads the character `want`, described as `what`.
void take(int want, const char *what)
{
    if (c != want)
        expected(what);
    advance();
}

// Reads a number from lo to hi (hi below LONG_MAX / 10) in plain decimal: digits only, no
// sign, no leading zero. `name` describes it.
long number(const char *name, long lo, long hi)
{
    if (c < '0' || c > '9')
        expected(name);
    char text[96];
    long value = 0;
    if (c == '0') {
        advance();
        if (c >= '0' && c <= '9') {
            std::snprintf(text, sizeof text, "%s has a leading zero", name);
            reject(text);
        }
    }
    for (; c >= '0' && c <= '9'; advance())
        if (value <= hi)
            value = value * 10 + (c - '0');
    if (value < lo || value > hi) {
        std::snprintf(text, sizeof text, "%s is outside %ld to %ld", name, lo, hi);
        reject(text);
    }
    return value;
}

} // namespace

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
