// The hand-circle cases: n people numbered 1 to n round a circle, each holding hands with
// two others. A case is solvable when following the held hands from any person leads
// through everybody; its answer then counts the people outside the largest group whose
// order round the circle agrees with their order along the chain, either way round.
#pragma once

#include <cstdio>

#include "solver.h"

// Most people in a case.
constexpr int max_people = 500;

// "handloop.in" and "handloop.out".
inline constexpr problem_files files = name_files("handloop");

extern std::FILE *in;  // the cases
extern std::FILE *out; // the answers
extern int n;          // people in the current case; 0 until a case has been read
// graph[p][0], graph[p][1]: the people whose hands person p holds, as listed (1 <= p <= n).
extern int graph[max_people + 1][2];

// Reads the next case from `in` into n and graph: 1 when a case was read, 0 at the count 0
// or at the end of the input where a count is due. Input outside the cases' format (text
// that is not a number, an end inside a case, a count outside 0 to 500, a hand outside
// 1 to n) or a read error is a fault on the judges' side (the answers written so far are
// kept in "handloop.out": solver.h). Cost: O(n).
int read_case();

// Walks the held hands from `start` (1 to n), always taking the first-listed hand whose
// person has not been reached yet, and stops at n people or where both hands lead back.
// Returns the people reached; when that is n, order[d] (0 <= d < n) is the step at which
// the person d places after `start` round the circle was reached. Cost: O(n).
int fill_order(int start, int *order);

// Solves the case held in n and graph and writes its answer to `out`: "Not solvable.\n"
// when some walk does not reach everybody, else "Knot solvable.\n" and the count of people
// outside the largest agreeing group: for every start, a walk, then the longest chains
// of the steps in circle order with chain_lengths. Needs 1 <= n <= 500. Cost: O(n^2) word
// operations.
void solve_case();
