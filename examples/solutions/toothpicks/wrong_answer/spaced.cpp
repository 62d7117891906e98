// A toothpicks solution with the right expressions in a loose layout: a minimal answer
// line for every number, but with two blanks after the colon. Each line is accepted; the
// answer as a whole draws a presentation error.
#include <cstdio>
#include <string>

namespace {

constexpr int max_n = 5000;
int prod_cost[max_n + 1], sum_cost[max_n + 1];
int prod_split[max_n + 1], sum_split[max_n + 1]; // the factor or summand taken; 0 for none

void build()
{
    for (int i = 1; i <= max_n; i++) {
        prod_cost[i] = i;
        for (int j = 2; j * j <= i; j++)
            if (i % j == 0 && prod_cost[j] + prod_cost[i / j] + 2 < prod_cost[i])
                prod_cost[i] = prod_cost[j] + prod_cost[i / j] + 2, prod_split[i] = j;
        sum_cost[i] = prod_cost[i];
        for (int j = 1; j < i; j++)
            if (sum_cost[j] + sum_cost[i - j] + 2 < sum_cost[i])
                sum_cost[i] = sum_cost[j] + sum_cost[i - j] + 2, sum_split[i] = j;
    }
}

std::string product(int n)
{
    int j = prod_split[n];
    return j ? product(j) + "x" + product(n / j) : std::string(n, '|');
}

std::string sum(int n)
{
    int j = sum_split[n];
    return j ? sum(j) + "+" + sum(n - j) : product(n);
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
    for (int n; std::fscanf(in, "%d", &n) == 1 && n >= 1 && n <= max_n;)
        std::fprintf(out, "%d toothpicks:  %s=%d\n", sum_cost[n], sum(n).c_str(), n);
    return std::fclose(out) == 0 ? 0 : 1;
}
