/*
 * Builds the three tables in one upward pass, so each entry draws only on smaller numbers whose
 * entries are already final.
 */
#include "costs.h"

int fewest_product[costs_top + 1];
int fewest_sum[costs_top + 1];
int fewest_two[costs_top + 1];

void fill_costs()
{
    for (int n = 1; n <= costs_top; n++) {
        fewest_product[n] = n;
        for (int d = 2; d * d <= n; d++)
            if (n % d == 0 && fewest_product[d] + 2 + fewest_product[n / d] < fewest_product[n])
                fewest_product[n] = fewest_product[d] + 2 + fewest_product[n / d];
        fewest_sum[n] = fewest_two[n] = fewest_product[n];
        // Only the first term must be a single product: 13 = 1 + 12 costs 1 + 2 + 9 = 12.
        for (int a = 1; a < n; a++) {
            if (fewest_product[a] + 2 + fewest_sum[n - a] < fewest_sum[n])
                fewest_sum[n] = fewest_product[a] + 2 + fewest_sum[n - a];
            if (fewest_product[a] + 2 + fewest_product[n - a] < fewest_two[n])
                fewest_two[n] = fewest_product[a] + 2 + fewest_product[n - a];
        }
    }
}
