/*
 * Products are finished first, since each sum starts from its number's product and then tries
 * splits into smaller sums.
 */
#include "tables.h"

int best_prod[max_n + 1];
int best_sum[max_n + 1];

void fill_tables()
{
    for (int i = 1; i <= max_n; i++) {
        best_prod[i] = i;
        // j = 1 reads best_prod[i] itself, but costs 3 more, so it never wins.
        for (int j = 1; j < i; j++)
            if (i % j == 0 && best_prod[j] + best_prod[i / j] + 2 < best_prod[i])
                best_prod[i] = best_prod[j] + best_prod[i / j] + 2;
    }
    for (int i = 1; i <= max_n; i++) {
        best_sum[i] = best_prod[i];
        for (int j = 1; j < i; j++)
            if (best_sum[j] + best_sum[i - j] + 2 < best_sum[i])
                best_sum[i] = best_sum[j] + best_sum[i - j] + 2;
    }
}
