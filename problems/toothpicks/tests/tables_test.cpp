/*
 * Fills the tables once, then holds them against listed values, general bounds and the separately
 * computed costs; the generated built_sum is compared only with those costs.
 */
#include "tables.h"
#include "costs.h"

#include <gtest/gtest.h>

namespace {

class Tables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fill_tables(); }
};

TEST_F(Tables, KnownValues)
{
    // For 17 the product stays 17, while 1 + 16 costs 1 + 2 + 10 = 13.
    struct { int n, prod, sum; } rows[] = {
        {1, 1, 1},     {8, 8, 8},       {9, 8, 8},       {10, 9, 9},     {11, 11, 11},
        {12, 9, 9},    {13, 13, 12},    {16, 10, 10},    {17, 17, 13},   {97, 97, 21},
        {100, 18, 18}, {1024, 28, 28},  {5000, 36, 36},
    };
    for (auto r : rows) {
        EXPECT_EQ(best_prod[r.n], r.prod) << "n = " << r.n;
        EXPECT_EQ(best_sum[r.n], r.sum) << "n = " << r.n;
    }
}

TEST_F(Tables, Facts)
{
    EXPECT_EQ(best_prod[0], 0);
    EXPECT_EQ(best_sum[0], 0);
    // Up to 8 no expression beats plain unary: 2 x 4 costs 2 + 2 + 4 = 8, a tie. The first saving
    // is 3 x 3 = 9, also at 8.
    for (int n = 1; n <= 8; n++) {
        EXPECT_EQ(best_prod[n], n);
        EXPECT_EQ(best_sum[n], n);
    }
    int largest = 0, at = 0, times = 0;
    for (int n = 1; n <= max_n; n++) {
        EXPECT_LE(1, best_sum[n]);
        EXPECT_LE(best_sum[n], best_prod[n]);
        EXPECT_LE(best_prod[n], n);
        bool prime = n > 1;
        for (int d = 2; d * d <= n; d++)
            prime = prime && n % d != 0;
        // A prime splits only as 1 x n, which costs n + 3.
        if (prime) {
            EXPECT_EQ(best_prod[n], n);
        }
        // A new largest resets times to 0, and the line after counts this same n, so a unique
        // maximum ends at 1.
        if (best_sum[n] > largest)
            largest = best_sum[n], at = n, times = 0;
        times += best_sum[n] == largest;
    }
    EXPECT_EQ(largest, 58) << "at n = " << at;
    EXPECT_EQ(times, 1);
}

// The table that toothpicks-check reads, and the products fill_tables builds it from,
// agree entry for entry with the costs found by the other route (costs.h).
TEST_F(Tables, AgreeWithTheOtherRoute)
{
    fill_costs();
    for (int n = 1; n <= max_n; n++) {
        ASSERT_EQ(best_prod[n], fewest_product[n]) << "n = " << n;
        ASSERT_EQ(built_sum[n], fewest_sum[n]) << "n = " << n;
    }
    EXPECT_EQ(built_sum[0], 0);
}

} // namespace
