// Fewest toothpicks for every n from 1 to 5000 by a route of their own, apart from
// tables.*: a product takes its divisor pairs up to the square root, a sum grows by one
// product at a time. The generator finds with it the numbers that need three or more
// products, and the tests check the verifier's table against it.
#pragma once

constexpr int costs_top = 5000;

extern int fewest_product[costs_top + 1]; // a single product of unary numbers
extern int fewest_sum[costs_top + 1];     // any sum of such products
extern int fewest_two[costs_top + 1];     // a sum of at most two products

// Fills the three tables for 1..5000 (index 0 stays 0). Cost: O(5000^2).
void fill_costs();
