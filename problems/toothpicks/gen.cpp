// toothpicks-gen KIND SEED: writes one "toothpicks.in" to standard output, one number a
// line (the canonical layout). Kinds:
//   bench       every n from 1 to 5000, the largest input;
//   random      300 numbers from 1 to 5000;
//   edge        the smallest and largest numbers, repeats, powers and primes near 5000;
//   threeterms  every n whose fewest toothpicks need a sum of three or more products,
//               shuffled (a search over sums of at most two products misses them).
// The same KIND and SEED give the same file everywhere.
#include <cstdio>

#include "costs.h"
#include "generator.h"

namespace {

const int top = costs_top;
int numbers[top];

void put(int n) { std::printf("%d\n", n); }

void shuffle_out(int count, rng &r)
{
    for (int i = count - 1; i > 0; i--) {
        int j = r.below(i + 1), t = numbers[i];
        numbers[i] = numbers[j], numbers[j] = t;
    }
    for (int i = 0; i < count; i++)
        put(numbers[i]);
}

void bench(rng &)
{
    for (int n = 1; n <= top; n++)
        put(n);
}

void random_numbers(rng &r)
{
    for (int i = 0; i < 300; i++)
        put(r.between(1, top));
}

void edge(rng &)
{
    const int edge[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5000, 4999, 1, 1, 5000,
                        4096, 3125, 2401, 4913, 4993, 4987, 1000, 2, 4998};
    for (int n : edge)
        put(n);
}

void three_terms(rng &r)
{
    fill_costs();
    int count = 0;
    for (int n = 1; n <= top; n++)
        if (fewest_two[n] > fewest_sum[n])
            numbers[count++] = n;
    shuffle_out(count, r);
}

} // namespace

int main(int argc, char **argv)
{
    const generator_kind kinds[] = {
        {"bench", bench}, {"random", random_numbers}, {"edge", edge}, {"threeterms", three_terms}};
    return generator_main(argc, argv, "toothpicks-gen", kinds, nullptr);
}
