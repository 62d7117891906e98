// A wrong hand-circle solution: it checks the walk from every person, as it must, but
// measures the agreeing group only with person 1 fixed at its start. Where the largest
// group leaves person 1 out, the count it writes is too high.
#include <algorithm>
#include <cstdio>

namespace {

constexpr int max_people = 500;
int n, hand[max_people + 1][2];
int step[max_people + 1]; // step[p]: when the walk reached person p, -1 not yet
int seq[max_people], tails[max_people];

// The steps of the people 1, 2, ... places after `start` round the circle, or false when
// the walk from `start` misses somebody.
bool walk(int start)
{
    std::fill(step + 1, step + n + 1, -1);
    int p = start, k = 0;
    while (p) {
        step[p] = k++;
        int a = hand[p][0], b = hand[p][1];
        p = step[a] < 0 ? a : step[b] < 0 ? b : 0;
    }
    if (k < n)
        return false;
    for (int d = 1; d < n; d++)
        seq[d - 1] = step[(start - 1 + d) % n + 1];
    return true;
}

// The longest strictly rising subsequence of seq[0..len-1], negated first when `falling`.
int longest(int len, bool falling)
{
    int k = 0;
    for (int i = 0; i < len; i++) {
        int v = falling ? -seq[i] : seq[i];
        int at = int(std::lower_bound(tails, tails + k, v) - tails);
        tails[at] = v;
        k = std::max(k, at + 1);
    }
    return k;
}

} // namespace

int main()
{
    // In a directory holding "handloop.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("handloop.in", "r");
    std::FILE *out = in ? std::fopen("handloop.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    while (std::fscanf(in, "%d", &n) == 1 && n > 0 && n <= max_people) {
        for (int p = 1; p <= n; p++)
            if (std::fscanf(in, "%d %d", &hand[p][0], &hand[p][1]) != 2)
                return 1;
        int best = 0;
        bool solvable = true;
        for (int start = 1; start <= n && solvable; start++) {
            solvable = walk(start);
            if (solvable && start == 1)
                best = std::max({best, longest(n - 1, false), longest(n - 1, true)});
        }
        if (solvable)
            std::fprintf(out, "Knot solvable.\n%d\n", n - 1 - best);
        else
            std::fputs("Not solvable.\n", out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
