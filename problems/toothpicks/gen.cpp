// toothpicks-gen KIND SEED: writes one "toothpicks.in" to standard output, one number a
// line (the canonical layout). Kinds:
//   bench       every n from 1 to 5000, the largest input;
//   random      300 numbers from 1 to 5000;
//   edge        the smallest and largest numbers, repeats, powers and primes near 5000;
//   threeterms  every n whose fewest toothpicks need a sum of three or more products,
//               shuffled (a search over sums of at most two products misses them).
// The same KIND and SEED give the same file everywhere.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rng.h"

namespace {

const int top = 5000;
int numbers[top];
int best_prod[top + 1], best_sum[top + 1], best_two[top + 1];

void put(int n) { std::printf("%d\n", n); }

// Fewest toothpicks for every n: best_prod over a single product, best_sum over any sum of
// products, best_two over sums of at most two products. Cost: O(top^2).
void fill_costs()
{
    for (int n = 1; n <= top; n++) {
        best_prod[n] = n;
        for (int d = 2; d * d <= n; d++)
            if (n % d == 0 && best_prod[d] + 2 + best_prod[n / d] < best_prod[n])
                best_prod[n] = best_prod[d] + 2 + best_prod[n / d];
        best_sum[n] = best_two[n] = best_prod[n];
        for (int a = 1; a < n; a++) {
            if (best_prod[a] + 2 + best_sum[n - a] < best_sum[n])
                best_sum[n] = best_prod[a] + 2 + best_sum[n - a];
            if (best_prod[a] + 2 + best_prod[n - a] < best_two[n])
                best_two[n] = best_prod[a] + 2 + best_prod[n - a];
        }
    }
}

void shuffle_out(int count, rng &r)
{
    for (int i = count - 1; i > 0; i--) {
        int j = r.below(i + 1), t = numbers[i];
        numbers[i] = numbers[j], numbers[j] = t;
    }
    for (int i = 0; i < count; i++)
        put(numbers[i]);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: toothpicks-gen bench|random|edge|threeterms SEED\n", stderr);
        return 2;
    }
    const char *kind = argv[1];
    rng r(std::strtoull(argv[2], nullptr, 10));
    if (std::strcmp(kind, "bench") == 0) {
        for (int n = 1; n <= top; n++)
            put(n);
    } else if (std::strcmp(kind, "random") == 0) {
        for (int i = 0; i < 300; i++)
            put(r.between(1, top));
    } else if (std::strcmp(kind, "edge") == 0) {
        const int edge[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5000, 4999, 1, 1, 5000,
                            4096, 3125, 2401, 4913, 4993, 4987, 1000, 2, 4998};
        for (int n : edge)
            put(n);
    } else if (std::strcmp(kind, "threeterms") == 0) {
        fill_costs();
        int count = 0;
        for (int n = 1; n <= top; n++)
            if (best_two[n] > best_sum[n])
                numbers[count++] = n;
        shuffle_out(count, r);
    } else {
        std::fprintf(stderr, "toothpicks-gen: unknown kind %s\n", kind);
        return 2;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
