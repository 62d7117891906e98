#include "monotone.h"

#include "chains.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Longest chain by the quadratic dynamic programme: best[i] is the longest chain ending at
// element i, `fits(a, b)` telling whether b may follow a.
template <class Fits> int longest(const std::vector<int> &a, Fits fits)
{
    std::vector<int> best(a.size(), 1);
    int ans = 0;
    for (size_t i = 0; i < a.size(); i++) {
        for (size_t j = 0; j < i; j++)
            if (fits(a[j], a[i]))
                best[i] = std::max(best[i], best[j] + 1);
        ans = std::max(ans, best[i]);
    }
    return ans;
}

// Both routines on a, checking that neither changes it.
void expect_lengths(const std::vector<int> &a, int inc, int dec)
{
    std::vector<int> copy = a;
    EXPECT_EQ(inc_seq(copy.data(), static_cast<int>(copy.size())), inc);
    EXPECT_EQ(copy, a);
    EXPECT_EQ(dec_seq(copy.data(), static_cast<int>(copy.size())), dec);
    EXPECT_EQ(copy, a);
}

TEST(Monotone, EdgeCases)
{
    struct { std::vector<int> a; int inc, dec; } rows[] = {
        {{}, 0, 0},
        {{9}, 1, 1},
        {{7, 7, 7}, 3, 3},
        {{4, 3, 2, 1}, 1, 4},
        {{5, 1, 4, 2, 3}, 3, 3},
        {{2, 2, 1, 2}, 3, 3},
        {{3, 5, 3, 4}, 3, 2}, // the second 3 replaces the tail 5, then 4 extends
        {{5, 4, 3}, 1, 3},
        {{1, 3, 2}, 2, 2},
        {{-2147483647 - 1, 2147483647, 0}, 2, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(::testing::PrintToString(r.a));
        expect_lengths(r.a, r.inc, r.dec);
    }
}

TEST(Monotone, LongestSequences)
{
    std::vector<int> up(max_seq), same(max_seq, 4);
    for (int i = 0; i < max_seq; i++)
        up[i] = i;
    expect_lengths(up, max_seq, 1);
    expect_lengths(same, max_seq, max_seq);
}

TEST(Monotone, AgreesWithQuadraticProgramme)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 3000; round++) {
        int len = round < 20 ? max_seq : static_cast<int>(rng() % 60);
        int range = 1 + static_cast<int>(rng() % (len + 2)); // small ranges repeat values
        std::vector<int> a(len);
        for (int &x : a)
            x = static_cast<int>(rng() % range) - range / 2;
        SCOPED_TRACE(::testing::PrintToString(a));
        expect_lengths(a, longest(a, [](int x, int y) { return x <= y; }),
                       longest(a, [](int x, int y) { return x >= y; }));
    }
}

// chain_lengths against the direct routines on permutations of 1 to n: every length up to
// 500, random ones and ones close to sorted either way (long chains, tails across words).
TEST(ChainLengths, AgreesWithDirectRoutinesOnPermutations)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 2000; round++) {
        int n = round <= max_chain ? round : static_cast<int>(rng() % (max_chain + 1));
        std::vector<int> a(n);
        std::iota(a.begin(), a.end(), 1);
        if (round % 3 == 2)
            std::reverse(a.begin(), a.end());
        // A few swaps keep it nearly sorted, many shuffle it.
        int swaps = round % 2 == 0 || n < 2 ? 0 : static_cast<int>(rng() % (2 * n));
        if (round % 5 == 0)
            std::shuffle(a.begin(), a.end(), rng);
        for (int k = 0; k < swaps; k++)
            std::swap(a[rng() % n], a[rng() % n]);
        SCOPED_TRACE(::testing::PrintToString(a));
        int up = -1, down = -1;
        chain_lengths(a.data(), n, &up, &down);
        ASSERT_EQ(up, inc_seq(a.data(), n));
        ASSERT_EQ(down, dec_seq(a.data(), n));
    }
}

} // namespace
