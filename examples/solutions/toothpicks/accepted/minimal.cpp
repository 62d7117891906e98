// A contestant-style solution of toothpicks: reads the numbers of the input and writes,
// for each, an answer line with a minimal expression. Where several splits are minimal it
// takes the first for some n and the last for others, so the expressions it writes come in
// different shapes.
#include <cstdio>
#include <string>

namespace {

constexpr int max_n = 5000;
int prod_cost[max_n + 1], sum_cost[max_n + 1];

void build()
{
    for (int i = 1; i <= max_n; i++) {
        prod_cost[i] = i;
        for (int j = 2; j < i; j++)
            if (i % j == 0 && prod_cost[j] + prod_cost[i / j] + 2 < prod_cost[i])
                prod_cost[i] = prod_cost[j] + prod_cost[i / j] + 2;
    }
    for (int i = 1; i <= max_n; i++) {
        sum_cost[i] = prod_cost[i];
        for (int j = 1; j < i; j++)
            if (sum_cost[j] + sum_cost[i - j] + 2 < sum_cost[i])
                sum_cost[i] = sum_cost[j] + sum_cost[i - j] + 2;
    }
}

// Candidate splits of n tried upwards or downwards, depending on n.
int pick(int n, int lo, int hi, bool (*fits)(int, int))
{
    bool up = n % 3 != 0;
    for (int k = 0; k <= hi - lo; k++) {
        int j = up ? lo + k : hi - k;
        if (fits(n, j))
            return j;
    }
    return 0;
}

std::string product(int n)
{
    if (prod_cost[n] == n)
        return std::string(n, '|');
    int j = pick(n, 2, n - 1, [](int n, int j) {
        return n % j == 0 && prod_cost[j] + prod_cost[n / j] + 2 == prod_cost[n];
    });
    return product(j) + "x" + product(n / j);
}

std::string sum(int n)
{
    if (sum_cost[n] == prod_cost[n] && n % 2 == 0)
        return product(n);
    int j = pick(n, 1, n - 1, [](int n, int j) {
        return sum_cost[j] + sum_cost[n - j] + 2 == sum_cost[n];
    });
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
        std::fprintf(out, "%d toothpicks: %s=%d\n", sum_cost[n], sum(n).c_str(), n);
    return std::fclose(out) == 0 ? 0 : 1;
}
