// handloop-gen KIND SEED: writes one "handloop.in" to standard output in the canonical
// layout: each case its count of people on a line, then one line of the two hands of each
// person, single spaced; a closing 0 on its own line. Kinds:
//   bench   100 cases of 500 people whose hands form one ring (every walk passes all);
//   random  120 cases of 2 to 60 people, a few of up to 500: rings in random order, rings
//           near circle order (a few people moved), two rings, open chains, random hands;
//   edge    the smallest cases, rings in and against circle order, 500 people in circle
//           order, a ring of 500 with one person moved, two rings, open chains.
// A ring lists each person's two neighbours in random order. The same KIND and SEED give
// the same file everywhere.
#include <cstdio>

#include "generator.h"

namespace {

const int most = 500;
int chain[most];        // people in the order of the ring or chain
int hand[most + 1][2];  // the two hands of person 1 to n

void shuffle(int *a, int n, rng &r)
{
    for (int i = n - 1; i > 0; i--) {
        int j = r.below(i + 1), t = a[i];
        a[i] = a[j], a[j] = t;
    }
}

void in_circle_order(int n)
{
    for (int i = 0; i < n; i++)
        chain[i] = i + 1;
}

// Moves `moved` random people of chain[0..n-1] to random places.
void move_some(int n, int moved, rng &r)
{
    for (int m = 0; m < moved; m++) {
        int from = r.below(n), to = r.below(n), p = chain[from];
        for (; from < to; from++)
            chain[from] = chain[from + 1];
        for (; from > to; from--)
            chain[from] = chain[from - 1];
        chain[to] = p;
    }
}

// Hands along chain[lo..hi-1], closed to a ring when `ring`, else an open chain whose ends
// hold their one neighbour with both hands. Each pair in random order.
void join(int lo, int hi, bool ring, rng &r)
{
    int len = hi - lo;
    for (int i = 0; i < len; i++) {
        int p = chain[lo + i];
        int before = i > 0 ? chain[lo + i - 1] : ring ? chain[hi - 1] : chain[lo + 1];
        int after = i + 1 < len ? chain[lo + i + 1] : ring ? chain[lo] : chain[hi - 2];
        int first = r.below(2);
        hand[p][first] = before, hand[p][1 - first] = after;
    }
}

void put_case(int n)
{
    std::printf("%d\n", n);
    for (int p = 1; p <= n; p++)
        std::printf("%d %d\n", hand[p][0], hand[p][1]);
}

void put_ring(int n, rng &r)
{
    in_circle_order(n);
    shuffle(chain, n, r);
    join(0, n, true, r);
    put_case(n);
}

void put_near_circle_order(int n, int moved, rng &r)
{
    in_circle_order(n);
    move_some(n, moved, r);
    join(0, n, true, r);
    put_case(n);
}

// Two rings of at least 2 people each (n >= 4).
void put_two_rings(int n, rng &r)
{
    in_circle_order(n);
    shuffle(chain, n, r);
    int split = r.between(2, n - 2);
    join(0, split, true, r);
    join(split, n, true, r);
    put_case(n);
}

void put_open_chain(int n, rng &r)
{
    in_circle_order(n);
    shuffle(chain, n, r);
    join(0, n, false, r);
    put_case(n);
}

// Any two hands of other people for each person (n >= 2).
void put_random_hands(int n, rng &r)
{
    for (int p = 1; p <= n; p++)
        for (int h = 0; h < 2; h++) {
            int q = r.between(1, n - 1);
            hand[p][h] = q < p ? q : q + 1;
        }
    put_case(n);
}

void edge(rng &r)
{
    const int worked[][11] = {
        {2, 2, 2, 1, 1},                     // two people, each holding the other twice
        {3, 2, 3, 1, 3, 1, 2},               // three holding each other
        {4, 3, 4, 3, 4, 1, 2, 2, 1},         // chain 1 3 2 4: one person outside
        {5, 3, 4, 5, 4, 1, 5, 2, 1, 3, 2},   // chain 1 3 5 2 4: two outside
        {5, 5, 2, 1, 3, 2, 4, 3, 5, 4, 1},   // circle order, lower hand first
        {3, 2, 2, 1, 3, 2, 2},               // open chain 1 2 3
    };
    for (const int *c : worked) {
        for (int p = 1; p <= c[0]; p++)
            hand[p][0] = c[2 * p - 1], hand[p][1] = c[2 * p];
        put_case(c[0]);
    }
    std::puts("6\n2 3\n1 3\n1 2\n5 6\n4 6\n4 5"); // two rings of three
    put_near_circle_order(most, 0, r);
    in_circle_order(most);
    for (int i = 0; i < most / 2; i++) {
        int t = chain[i];
        chain[i] = chain[most - 1 - i], chain[most - 1 - i] = t;
    }
    join(0, most, true, r);
    put_case(most);
    put_near_circle_order(most, 1, r);
    put_two_rings(most, r);
    put_open_chain(most, r);
    put_ring(4, r);
    put_ring(3, r);
}

void bench(rng &r)
{
    for (int c = 0; c < 100; c++)
        put_ring(most, r);
}

void random_cases(rng &r)
{
    for (int c = 0; c < 120; c++) {
        int n = c % 20 == 19 ? r.between(100, most) : r.between(4, 60);
        switch (c % 6) {
        case 0:
        case 1: put_ring(n, r); break;
        case 2:
        case 3: put_near_circle_order(n, r.between(1, 4), r); break;
        case 4: c % 12 == 4 ? put_two_rings(n, r) : put_open_chain(n, r); break;
        case 5: put_random_hands(n, r); break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    const generator_kind kinds[] = {{"bench", bench}, {"random", random_cases}, {"edge", edge}};
    return generator_main(argc, argv, "handloop-gen", kinds, "0");
}
