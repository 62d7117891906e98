// Fewest toothpicks for every number up to 5000: a unary number k costs k, each "+" or "x"
// costs 2, times binds tighter than plus and there are no parentheses.
#pragma once

constexpr int max_n = 5000;

extern int best_prod[max_n + 1]; // fewest toothpicks of a product of unary numbers
extern int best_sum[max_n + 1];  // fewest toothpicks of a sum of such products

// Fills both tables for 1..5000 (index 0 stays 0): products by every divisor split, then
// sums by every two-part split, each pass counting upwards. Cost: 2 x 12.5 million steps.
// Run at build time by tables-gen; toothpicks-check reads built_sum instead.
void fill_tables();

// best_sum as fill_tables leaves it, written as data by tables-gen at build time (the
// generated built_tables.cpp), so that no run of toothpicks-check builds a table.
extern const int built_sum[max_n + 1];
