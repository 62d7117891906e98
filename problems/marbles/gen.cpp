// marbles-gen KIND SEED: writes one "marbles.in" to standard output, one case of three
// piles a line, single spaces between them (the canonical layout). Kinds:
//   bench   1000 cases with totals from 300 to 500, about a third without a way to equal
//           piles (a total not divisible by 3, or a goal that cannot be reached);
//   random  200 cases of totals up to 500: a third any piles, a third that reach the goal,
//           a sixth among the longest of totals that are multiples of 48 (8 to 14 moves),
//           a sixth with 14 moves at total 384;
//   edge    empty and equal piles, the largest totals, one move each way, unreachable goals;
//   deep    every start whose shortest sequence has 12 moves or more (14 is the most, at
//           total 384), then 40 starts each with 9, 10 and 11 moves, of any total.
// Shortest sequences are measured by a breadth-first search backwards from the goal.
// The same KIND and SEED give the same file everywhere.
#include <cstdio>
#include <cstring>

#include "generator.h"

namespace {

const int side = 501; // piles of 0 to 500 marbles
signed char dist[side][side]; // moves from (a, b, total - a - b) to the goal; -1: never
int queue[side * side][2];
int reached;          // configurations in `queue` for the total measured
int measured = -1;    // the total that `dist` holds
int longest;          // the longest shortest sequence for that total

// Fills dist for every start of `total`: undoing a move halves an even, non-empty pile
// `to` and gives the half to any other pile `from` (the move from `from` to `to` was
// allowed whatever `from` then held). Cost: O(total^2).
void measure(int total)
{
    if (measured == total)
        return;
    measured = total;
    for (int a = 0; a <= total; a++)
        std::memset(dist[a], -1, total + 1);
    reached = longest = 0;
    if (total % 3 != 0)
        return;
    int g = total / 3;
    dist[g][g] = 0;
    queue[reached][0] = queue[reached][1] = g, reached++;
    for (int head = 0; head < reached; head++) {
        int q[3] = {queue[head][0], queue[head][1], 0};
        q[2] = total - q[0] - q[1];
        int d = dist[q[0]][q[1]];
        longest = d;
        for (int to = 0; to < 3; to++)
            for (int from = 0; from < 3; from++) {
                if (from == to || q[to] == 0 || q[to] % 2 != 0)
                    continue;
                int p[3] = {q[0], q[1], q[2]};
                p[to] /= 2;
                p[from] += q[to] / 2;
                if (dist[p[0]][p[1]] < 0) {
                    dist[p[0]][p[1]] = static_cast<signed char>(d + 1);
                    queue[reached][0] = p[0], queue[reached][1] = p[1], reached++;
                }
            }
    }
}

void put(int a, int b, int total) { std::printf("%d %d %d\n", a, b, total - a - b); }

// Any start of `total`.
void put_any(int total, rng &r)
{
    int a = r.below(total + 1);
    put(a, r.below(total - a + 1), total);
}

// A start of `total` (divisible by 3) that reaches the goal, chosen evenly among all.
void put_reaching(int total, rng &r)
{
    measure(total);
    int i = r.below(reached);
    put(queue[i][0], queue[i][1], total);
}

// A start of `total` without a way to equal piles.
void put_unreachable(int total, rng &r)
{
    measure(total);
    for (;;) {
        int a = r.below(total + 1), b = r.below(total - a + 1);
        if (dist[a][b] < 0)
            return put(a, b, total);
    }
}

// A start of `total` (divisible by 3) whose shortest sequence has `moves` moves, chosen
// evenly among those; false when there is none.
bool put_at_distance(int total, int moves, rng &r)
{
    measure(total);
    int count = 0, chosen = -1;
    for (int i = 0; i < reached; i++)
        if (dist[queue[i][0]][queue[i][1]] == moves && r.below(++count) == 0)
            chosen = i;
    if (chosen >= 0)
        put(queue[chosen][0], queue[chosen][1], total);
    return chosen >= 0;
}

int multiple_of_3(int lo, int hi, rng &r) { return 3 * r.between((lo + 2) / 3, hi / 3); }

void bench(rng &r)
{
    for (int c = 0; c < 1000; c++) {
        if (c % 3 == 0) {
            int total = r.between(300, 500);
            if (total % 3 != 0)
                put_any(total, r);
            else
                put_unreachable(total, r);
        } else {
            put_reaching(multiple_of_3(300, 500, r), r);
        }
    }
}

void random_cases(rng &r)
{
    for (int c = 0; c < 200; c++) {
        switch (c % 6) {
        case 0:
        case 3: put_any(r.between(0, 500), r); break;
        case 1:
        case 4: put_reaching(multiple_of_3(0, 500, r), r); break;
        case 2: {
            int total = 48 * r.between(1, 10);
            measure(total);
            put_at_distance(total, longest - r.below(3), r);
            break;
        }
        case 5: put_at_distance(384, 14, r); break;
        }
    }
}

void edge(rng &)
{
    const int cases[][3] = {
        {0, 0, 0},     {2, 2, 2},       {166, 166, 166}, {1, 2, 4},     {1, 1, 4},
        {4, 1, 1},     {1, 4, 1},       {0, 3, 3},       {3, 0, 3},     {498, 0, 0},
        {0, 0, 498},   {500, 0, 0},     {0, 250, 250},   {166, 167, 167}, {167, 167, 166},
        {249, 249, 0}, {332, 83, 83},   {83, 83, 332},   {1, 0, 2},     {497, 1, 0},
        {5, 7, 12},    {1, 46, 1},      {100, 120, 4},   {0, 1, 0},     {1, 1, 1},
    };
    for (const int *c : cases)
        std::printf("%d %d %d\n", c[0], c[1], c[2]);
}

int chosen[3][40][3];

void deep(rng &r)
{
    int seen[3] = {0, 0, 0};
    for (int total = 3; total <= 498; total += 3) {
        measure(total);
        for (int i = 0; i < reached; i++) {
            int a = queue[i][0], b = queue[i][1], d = dist[a][b];
            if (d >= 12) {
                put(a, b, total);
            } else if (d >= 9) {
                // An even choice of 40 among every start at this distance (reservoir).
                int k = seen[d - 9]++;
                int slot = k < 40 ? k : r.below(k + 1);
                if (slot < 40)
                    chosen[d - 9][slot][0] = a, chosen[d - 9][slot][1] = b,
                    chosen[d - 9][slot][2] = total;
            }
        }
    }
    for (auto &starts : chosen)
        for (const int *c : starts)
            put(c[0], c[1], c[2]);
}

} // namespace

int main(int argc, char **argv)
{
    const generator_kind kinds[] = {
        {"bench", bench}, {"random", random_cases}, {"edge", edge}, {"deep", deep}};
    return generator_main(argc, argv, "marbles-gen", kinds, nullptr);
}
