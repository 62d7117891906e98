// A right but slow toothpicks solution: for every number it tries all expressions of 1
// toothpick, then of 2, and so on, and writes the first whose value is the number (sums
// and products above it cut short). Their number grows exponentially with the count, so
// the large numbers, which need up to 58 toothpicks, take far too long.
#include <cstdio>

namespace {

int n;              // the number to write
char expr[64];      // the expression built so far
int len;            // its length

// Completes expr with unary numbers costing exactly `left` toothpicks, given the value
// `sum` of the finished terms and the product `prod` of the current term's finished
// factors. True when the whole expression is worth n.
bool complete(int left, long sum, long prod)
{
    for (int u = 1; u <= left; u++) {
        long term = prod * u;
        if (sum + term > n)
            break;
        int at = len;
        for (int i = 0; i < u; i++)
            expr[len++] = '|';
        if (u == left ? sum + term == n
                      : left - u > 2 && ((expr[len++] = 'x', complete(left - u - 2, sum, term)) ||
                                         (expr[len - 1] = '+', complete(left - u - 2, sum + term, 1))))
            return true;
        len = at;
    }
    return false;
}

} // namespace

int main()
{
    // In a directory holding "toothpicks.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("toothpicks.in", "r");
    std::FILE *out = in ? std::fopen("toothpicks.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    while (std::fscanf(in, "%d", &n) == 1 && n >= 1 && n <= 5000) {
        int count = 1;
        for (len = 0; !complete(count, 0, 1); len = 0)
            count++;
        expr[len] = '\0';
        std::fprintf(out, "%d toothpicks: %s=%d\n", count, expr, n);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
