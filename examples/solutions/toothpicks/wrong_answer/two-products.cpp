// A wrong toothpicks solution: it writes every number as one product of unary numbers or
// as the sum of two such products, whichever is cheaper. That is minimal for most numbers
// and every small one, but some numbers need three or more products (958 is the first).
#include <cstdio>
#include <string>

namespace {

constexpr int max_n = 5000;
int prod_cost[max_n + 1];
int prod_split[max_n + 1]; // the smaller factor of the cheapest split, 0 for strokes only

void build()
{
    for (int i = 1; i <= max_n; i++) {
        prod_cost[i] = i;
        for (int j = 2; j * j <= i; j++)
            if (i % j == 0 && prod_cost[j] + prod_cost[i / j] + 2 < prod_cost[i])
                prod_cost[i] = prod_cost[j] + prod_cost[i / j] + 2, prod_split[i] = j;
    }
}

std::string product(int n)
{
    int j = prod_split[n];
    return j ? product(j) + "x" + product(n / j) : std::string(n, '|');
}

} // namespace

int main()
{
    build();
    // In a directory holding "toothpicks.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("toothpicks.in", "r");
    std::FILE *out = in ? std::fopen("toothpicks.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    for (int n; std::fscanf(in, "%d", &n) == 1 && n >= 1 && n <= max_n;) {
        int cost = prod_cost[n], first = 0;
        for (int j = 1; j < n; j++)
            if (prod_cost[j] + prod_cost[n - j] + 2 < cost)
                cost = prod_cost[j] + prod_cost[n - j] + 2, first = j;
        std::string expr = first ? product(first) + "+" + product(n - first) : product(n);
        std::fprintf(out, "%d toothpicks: %s=%d\n", cost, expr.c_str(), n);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
