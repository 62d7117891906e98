// Marble configurations: three pile sizes in input order, their state index for the
// search tables, and their line in the canonical copy.
#pragma once

#include "scan.h"

constexpr int max_total = 500;                 // largest total the verifier supports
constexpr int index_base = max_total + 1;      // each pile size 0..500 has its own place
constexpr int state_count = index_base * index_base; // state indexes 0..251000

// State index of a configuration: pile 0 x 501 + pile 1. For non-negative piles with a
// total of at most 500, distinct configurations of one total have distinct indexes.
// Cost: O(1).
int myindex(const int config[3]);

// Fills `config` from a state index and the total of its piles: the inverse of myindex
// for configurations of that total. Cost: O(1).
void index2config(int index, int config[3], int sum);

// Writes one configuration line to the canonical copy `tmp` as "%4d%4d%4d\n". The number
// form prints piles as read from the answer, a number outside the int range as its clamped
// value (2147483648 or -2147483649). Cost: O(1).
void print_config(const int config[3]);
void print_config(const number config[3]);
