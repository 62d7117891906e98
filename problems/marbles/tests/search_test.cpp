#include "configs.h"
#include "search.h"
#include "verifier.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Distance {
    int config[3];
    int d; // -1: the goal cannot be reached
};

TEST(GoalDistance, KnownStarts)
{
    const Distance rows[] = {
        {{2, 2, 2}, 0},   {{0, 0, 0}, 0},    {{1, 2, 3}, 1},   {{1, 1, 4}, 2},
        {{5, 7, 12}, 3},  {{0, 3, 3}, -1},   {{3, 5, 7}, -1},  {{4, 5, 6}, -1},
        {{2, 1, 3}, 1},   {{3, 2, 1}, 1},    {{166, 166, 166}, 0},
        {{498, 0, 0}, -1}, {{0, 249, 249}, -1},
    };
    for (const Distance &r : rows)
        EXPECT_EQ(goal_distance(r.config), r.d)
            << r.config[0] << " " << r.config[1] << " " << r.config[2];
}

// Distances to the goal of every configuration of one total, by relaxing all moves until
// nothing changes: a model that shares neither the encoding nor the search order.
class Model {
public:
    explicit Model(int total) : total_(total), to_goal_((total + 1) * (total + 1), unknown)
    {
        at(total / 3, total / 3) = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (int a = 0; a <= total; a++)
                for (int b = 0; a + b <= total; b++) {
                    int p[3] = {a, b, total - a - b};
                    for (int from = 0; from < 3; from++)
                        for (int to = 0; to < 3; to++) {
                            if (from == to || p[from] < p[to])
                                continue;
                            int q[3] = {p[0], p[1], p[2]};
                            q[from] -= p[to];
                            q[to] += p[to];
                            int next = at(q[0], q[1]);
                            if (next != unknown && next + 1 < at(a, b)) {
                                at(a, b) = next + 1;
                                changed = true;
                            }
                        }
                }
        }
    }
    int distance(const int c[3]) const
    {
        int d = to_goal_[c[0] * (total_ + 1) + c[1]];
        return d == unknown ? -1 : d;
    }

private:
    static constexpr int unknown = INT_MAX;
    int &at(int a, int b) { return to_goal_[a * (total_ + 1) + b]; }
    int total_;
    std::vector<int> to_goal_;
};

TEST(GoalDistance, AgreesWithModelOnEveryStartOfSmallTotals)
{
    for (int total = 0; total <= 60; total += 3) {
        Model model(total);
        for (int a = 0; a <= total; a++)
            for (int b = 0; a + b <= total; b++) {
                int start[3] = {a, b, total - a - b};
                ASSERT_EQ(goal_distance(start), model.distance(start))
                    << a << " " << b << " " << total - a - b;
            }
    }
}

// Random starts of large totals: uniform ones (nearly all unreachable) and ones found by
// walking back from the goal (halve an even pile, give the half to another pile), from
// which the goal is reachable.
TEST(GoalDistance, AgreesWithModelOnRandomStartsUpToTheLargestTotal)
{
    std::mt19937 rng(20240501);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int totals[] = {192, 201, 384, 480, 498};
    int reachable = 0;
    for (int total : totals) {
        Model model(total);
        for (int n = 0; n < 60; n++) {
            int start[3];
            if (n % 2 == 0) {
                start[0] = below(total + 1);
                start[1] = below(total - start[0] + 1);
            } else {
                start[0] = start[1] = total / 3;
                start[2] = total - 2 * (total / 3);
                for (int steps = below(12); steps > 0; steps--) {
                    int to = below(3), from = (to + 1 + below(2)) % 3;
                    if (start[to] % 2 == 0) {
                        start[from] += start[to] / 2;
                        start[to] /= 2;
                    }
                }
            }
            start[2] = total - start[0] - start[1];
            int d = goal_distance(start);
            ASSERT_EQ(d, model.distance(start)) << start[0] << " " << start[1] << " " << start[2];
            reachable += d > 0;
        }
    }
    EXPECT_GT(reachable, 60); // the walks back from the goal of 192, 384 and 480
}

// The direct form of goal_distance, the model of the kept backward searches: a fresh
// breadth-first search forwards from the start over the state indexes, the goal recognised
// when it is taken from the queue.
int forward_distance(const int start[3])
{
    static unsigned char visited[state_count];
    static int dist[state_count];
    static int queue[state_count + 1];
    int sum = start[0] + start[1] + start[2];
    int config[3] = {start[0], start[1], start[2]};
    std::memset(visited, 0, sizeof visited);
    int head = 0, tail = 0;
    int s = myindex(config);
    visited[s] = 1;
    dist[s] = 0;
    queue[tail++] = s;
    config[0] = config[1] = config[2] = sum / 3;
    int goal = myindex(config);
    while (head != tail) {
        int i = queue[head++];
        if (i == goal)
            break;
        index2config(i, config, sum);
        for (int from = 0; from < 3; from++)
            for (int to = 0; to < 3; to++) {
                if (from == to || config[from] < config[to])
                    continue;
                int howmany = config[to];
                config[from] -= howmany;
                config[to] += howmany;
                int j = myindex(config);
                if (!visited[j]) {
                    visited[j] = 1;
                    queue[tail++] = j;
                    dist[j] = dist[i] + 1;
                }
                config[from] += howmany;
                config[to] -= howmany;
            }
    }
    return visited[goal] ? dist[goal] : -1;
}

// Random starts of every kind, each total divisible by 3 from 0 to 498: any start (nearly
// always unreachable), starts walked back from the goal (reachable), and starts with an
// empty pile or two equal piles; the totals in random order, so that the kept searches
// run in any order and later cases of a total find their search kept.
TEST(GoalDistance, AgreesWithForwardSearchOnRandomStarts)
{
    std::mt19937 rng(13);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    int kinds[4] = {0, 0, 0, 0};
    for (int n = 0; n < 800; n++) {
        int kind = n % 4;
        // Walks back from goals of multiples of 16 leave it farthest.
        int total = kind == 1 && n % 8 == 1 ? 48 * (1 + below(10)) : 3 * below(167);
        int start[3];
        if (kind == 0) {
            start[0] = below(total + 1);
            start[1] = below(total - start[0] + 1);
        } else if (kind == 1) {
            start[0] = start[1] = total / 3;
            for (int steps = below(16); steps > 0; steps--) {
                start[2] = total - start[0] - start[1];
                int to = below(3), from = (to + 1 + below(2)) % 3;
                if (start[to] % 2 == 0) {
                    start[from] += start[to] / 2;
                    start[to] /= 2;
                }
            }
        } else if (kind == 2) {
            start[0] = 0;
            start[1] = below(total + 1);
        } else {
            start[0] = start[1] = below(total / 2 + 1);
        }
        start[2] = total - start[0] - start[1];
        int d = goal_distance(start);
        ASSERT_EQ(d, forward_distance(start)) << start[0] << " " << start[1] << " " << start[2];
        kinds[kind] += d > 0;
    }
    EXPECT_GT(kinds[1], 100); // most walks back from the goal leave it
}

// One search for every total keeps every configuration that can reach its goal, and the
// kept table holds them all.
TEST(GoalDistance, EveryTotalSearched)
{
    for (int total = 0; total <= max_total; total += 3) {
        const int goal[3] = {total / 3, total / 3, total / 3};
        ASSERT_EQ(goal_distance(goal), 0);
    }
    const int c[3] = {5, 7, 12};
    EXPECT_EQ(goal_distance(c), 3);
}

TEST(StateIndex, DistinctAndInvertibleForEveryConfigurationOfATotal)
{
    const int totals[] = {0, 1, 2, 250, 499, 500};
    for (int total : totals) {
        std::vector<bool> seen(state_count);
        for (int a = 0; a <= total; a++)
            for (int b = 0; a + b <= total; b++) {
                const int c[3] = {a, b, total - a - b};
                int i = myindex(c);
                ASSERT_TRUE(0 <= i && i < state_count);
                ASSERT_FALSE(seen[i]) << a << " " << b;
                seen[i] = true;
                int back[3];
                index2config(i, back, total);
                ASSERT_TRUE(back[0] == a && back[1] == b && back[2] == total - a - b);
            }
    }
    const int c213[3] = {2, 1, 3}, c123[3] = {1, 2, 3};
    EXPECT_NE(myindex(c213), myindex(c123));
}

// Captures what print_config writes to the canonical copy.
class PrintConfig : public ::testing::Test {
protected:
    void SetUp() override { tmp = std::tmpfile(); ASSERT_NE(tmp, nullptr); }
    void TearDown() override { std::fclose(tmp); }
    std::string written()
    {
        std::rewind(tmp);
        std::string s;
        for (int c; (c = std::fgetc(tmp)) != EOF;)
            s += static_cast<char>(c);
        return s;
    }
};

TEST_F(PrintConfig, FieldsOfFourWithNothingBetween)
{
    const int a[3] = {1, 1, 4}, b[3] = {12, 3, 100}, c[3] = {0, 500, 0};
    print_config(a);
    print_config(b);
    print_config(c);
    EXPECT_EQ(written(), "   1   1   4\n  12   3 100\n   0 500   0\n");
}

TEST_F(PrintConfig, NumbersOutsideTheIntRangeShowTheirClampedValue)
{
    const number n[3] = {int_above, 1, int_below};
    print_config(n);
    EXPECT_EQ(written(), "2147483648   1-2147483649\n");
}

} // namespace
