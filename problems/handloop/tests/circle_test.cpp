#include "circle.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Hands = std::vector<std::array<int, 2>>; // hands[p - 1]: the two hands of person p

void load(const Hands &hands)
{
    n = static_cast<int>(hands.size());
    for (int p = 1; p <= n; p++) {
        graph[p][0] = hands[p - 1][0];
        graph[p][1] = hands[p - 1][1];
    }
}

// The answer solve_case writes for the case.
std::string solve(const Hands &hands)
{
    load(hands);
    out = std::tmpfile();
    EXPECT_NE(out, nullptr);
    solve_case();
    std::string text(static_cast<size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), out), text.size());
    std::fclose(out);
    return text;
}

const Hands chain_13524 = {{3, 4}, {5, 4}, {1, 5}, {2, 1}, {3, 2}};

TEST(Circle, WalkFillsStepsInCircleOrder)
{
    load(chain_13524);
    int order[max_people];
    // From 2 the walk meets 2, 5, 3, 1, 4; order[d] belongs to person 2 + d round the circle.
    ASSERT_EQ(fill_order(2, order), 5);
    EXPECT_EQ(std::vector<int>(order, order + 5), (std::vector<int>{0, 2, 4, 1, 3}));
    ASSERT_EQ(fill_order(1, order), 5); // 1, 3, 5, 2, 4: the first-listed hand first
    EXPECT_EQ(std::vector<int>(order, order + 5), (std::vector<int>{0, 3, 1, 4, 2}));

    load({{2, 2}, {1, 3}, {2, 2}}); // an open chain: from 2 the walk goes to 1 and stops
    EXPECT_EQ(fill_order(1, order), 3);
    EXPECT_EQ(fill_order(2, order), 2);
}

TEST(Circle, Answers)
{
    EXPECT_EQ(solve({{1, 1}}), "Knot solvable.\n0\n");
    EXPECT_EQ(solve({{2, 2}, {1, 1}}), "Knot solvable.\n0\n");
    EXPECT_EQ(solve(chain_13524), "Knot solvable.\n2\n");
    EXPECT_EQ(solve({{2, 3}, {3, 1}, {1, 2}, {5, 6}, {6, 4}, {4, 5}}), "Not solvable.\n");
}

// Answer by brute force for mutual hands (each person's two hands name the people on either
// side of it in a union of cycles): solvable when the hands form one cycle; the count is then
// n minus the largest set of people whose cyclic order by number agrees with their cyclic
// order along the cycle, in one of its two directions.
std::string model(const Hands &hands, const std::vector<int> &cycle_of)
{
    int size = static_cast<int>(hands.size());
    for (int p = 0; p < size; p++)
        if (cycle_of[p] != 0)
            return "Not solvable.\n";
    std::vector<int> pos(size); // place along the chain, walking from person 1 by either hand
    for (int p = 1, prev = 0, step = 0; step < size; step++) {
        pos[p - 1] = step;
        int next = hands[p - 1][0] != prev ? hands[p - 1][0] : hands[p - 1][1];
        prev = p;
        p = next;
    }
    int best = 0;
    for (int set = 1; set < 1 << size; set++)
        for (int dir = 0; dir < 2; dir++) {
            std::vector<int> q; // places of the set's people, in order of their numbers
            for (int p = 0; p < size; p++)
                if (set >> p & 1)
                    q.push_back(dir == 0 ? pos[p] : (size - pos[p]) % size);
            int m = static_cast<int>(q.size()), descents = 0;
            for (int i = 0; i < m; i++)
                descents += q[(i + 1) % m] < q[i];
            if (descents <= 1)
                best = std::max(best, m);
        }
    return "Knot solvable.\n" + std::to_string(size - best) + "\n";
}

TEST(Circle, AgreesWithBruteForceOnMutualHands)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; round++) {
        int size = 1 + static_cast<int>(rng() % 9);
        std::vector<int> people(size);
        std::iota(people.begin(), people.end(), 1);
        std::shuffle(people.begin(), people.end(), rng);
        // Cut the shuffled people into cycles: mostly one, sometimes several.
        Hands hands(size);
        std::vector<int> cycle_of(size);
        for (int first = 0, cycle = 0; first < size; cycle++) {
            int last = first;
            while (last + 1 < size && rng() % 8 != 0)
                last++;
            int len = last - first + 1;
            for (int i = first; i <= last; i++) {
                int left = people[first + (i - first + len - 1) % len];
                int right = people[first + (i - first + 1) % len];
                if (rng() % 2)
                    std::swap(left, right);
                hands[people[i] - 1] = {left, right};
                cycle_of[people[i] - 1] = cycle;
            }
            first = last + 1;
        }
        SCOPED_TRACE(::testing::PrintToString(hands));
        ASSERT_EQ(solve(hands), model(hands, cycle_of));
    }
}

// Answer by brute force for any hands: from every start, the walk as the problem defines
// it (the first-listed hand whose person has not been reached yet), listed person by
// person; solvable when every walk reaches everybody. The count is then n minus the
// largest set of people, over every start, every set and both directions round the
// circle, whose places round the circle from the start grow along the walk.
std::string brute_force(const Hands &hands)
{
    int size = static_cast<int>(hands.size()), best = 0;
    for (int start = 1; start <= size; start++) {
        std::vector<int> walk{start};
        std::vector<bool> reached(size + 1);
        reached[start] = true;
        for (bool going = true; going;) {
            going = false;
            for (int next : hands[walk.back() - 1])
                if (!reached[next]) {
                    walk.push_back(next), reached[next] = true, going = true;
                    break;
                }
        }
        if (static_cast<int>(walk.size()) != size)
            return "Not solvable.\n";
        for (int set = 1; set < 1 << size; set++)
            for (int dir : {1, -1}) {
                int members = 0, last = -1;
                bool grows = true;
                for (int step = 0; step < size; step++)
                    if (set >> step & 1) {
                        int place = ((walk[step] - start) * dir + size) % size;
                        grows = grows && place > last;
                        last = place, members++;
                    }
                if (grows)
                    best = std::max(best, members);
            }
    }
    return "Knot solvable.\n" + std::to_string(size - best) + "\n";
}

// Random cases of up to 8 people of every kind: mutual hands in one cycle or two; a cycle
// followed by every first-listed hand, the other hand anybody (solvable, not mutual); that
// with some people's hands swapped, or open chains, where walks may break off; and hands
// that name anybody.
TEST(Circle, AgreesWithBruteForceOnAnyHands)
{
    std::mt19937 rng(29);
    auto below = [&rng](int k) { return static_cast<int>(rng() % k); };
    int solvable[5] = {}, unsolvable[5] = {};
    for (int round = 0; round < 2000; round++) {
        int size = 1 + below(8);
        int kind = round % 5;
        std::vector<int> people(size);
        std::iota(people.begin(), people.end(), 1);
        std::shuffle(people.begin(), people.end(), rng);
        Hands hands(size);
        for (int i = 0; i < size; i++) {
            int prev = people[(i + size - 1) % size], next = people[(i + 1) % size];
            int &first = hands[people[i] - 1][0], &second = hands[people[i] - 1][1];
            if (kind == 0) { // mutual, cut into two cycles now and then
                first = prev, second = next;
                if (rng() % 2)
                    std::swap(first, second);
            } else if (kind == 1 || kind == 2) { // first-listed hands go round one cycle
                first = next, second = 1 + below(size);
                if (kind == 2 && rng() % 4 == 0)
                    std::swap(first, second);
            } else if (kind == 3) { // an open chain: the ends name their one neighbour twice
                first = i == 0 ? next : prev, second = i == size - 1 ? prev : next;
                if (rng() % 2)
                    std::swap(first, second);
            } else {
                first = 1 + below(size), second = 1 + below(size);
            }
        }
        if (kind == 0 && size > 3 && rng() % 3 == 0) { // two cycles: 0..cut-1 and cut..size-1
            int cut = 1 + below(size - 1);
            for (int i : {0, cut - 1, cut, size - 1}) {
                int lo = i < cut ? 0 : cut, hi = i < cut ? cut : size;
                int len = hi - lo, at = i - lo;
                int prev = people[lo + (at + len - 1) % len], next = people[lo + (at + 1) % len];
                hands[people[i] - 1] = {prev, next};
            }
        }
        SCOPED_TRACE(::testing::PrintToString(hands));
        std::string expected = brute_force(hands);
        ASSERT_EQ(solve(hands), expected);
        (expected[0] == 'K' ? solvable : unsolvable)[kind]++;
    }
    for (int kind : {0, 1, 2})
        EXPECT_GT(solvable[kind], 20) << "kind " << kind;
    for (int kind : {0, 2, 3, 4})
        EXPECT_GT(unsolvable[kind], 20) << "kind " << kind;
}

} // namespace
