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

} // namespace
