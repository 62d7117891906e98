// Exact fraction-free elimination (Bareiss) of up to 100 integer rows of up to 26 columns:
// decides whether the rows are linearly dependent and returns one dependency.
//
// The elimination runs in 64-bit arithmetic with every product and difference checked;
// when a value would leave the 64-bit range it starts again from the original rows in
// 256-bit arithmetic (wide.h), which holds every value exactly (stored values stay below
// 20^26 in size for rows of at most 20 letters). Either way the result is the one that
// the algorithm gives in exact integers.
#pragma once

#include <cstdint>

#include "wide.h"

using ELEM = std::int64_t;

// Most rows (the words of a case) and columns (the letters a to z) of the matrices.
constexpr int max_rows = 100;
constexpr int max_cols = 26;

// Stored in place of a value whose size is 2^63 or more (the exact path's results that do
// not fit ELEM). No exact value within the 64-bit range compares equal to it except -2^63,
// which has that size too.
constexpr ELEM elem_overflow = INT64_MIN;

// The greatest common divisor of |a| and |b|; gcd(x, 0) = |x|, gcd(0, 0) = 0. Neither may
// be -2^63. Euclid's algorithm. Cost: O(log of the smaller).
ELEM gcd(ELEM a, ELEM b);

// Fraction-free elimination of rows 0..m-1, columns 0..n-1 of A (1 <= m <= max_rows,
// 1 <= n <= max_cols), recording every row operation in the m x m block of b, which it sets to
// the identity first. Pivot: the first row at or below the next pivot row with a non-zero
// entry in the column; rows are exchanged to bring it up; every later row i becomes
// (p x row i - A[i][k_c] x pivot row) / d, d the previous pivot (1 at first).
// Returns -1 when every row got a pivot (the rows are independent); otherwise the rank,
// and row `rank` of b holds a dependency: sum over k of b[rank][k] x (row k as passed in)
// is zero, and the coefficients are not all zero and have no common factor.
// On return A holds the echelon form and b the companion matrix; an entry whose exact value
// does not fit ELEM reads elem_overflow (a dependency's coefficient can be that large).
// Cost: O(m^2 + m n + m rank (l + rank)) checked operations, l the columns that are not
// zero in every row (entries that must stay zero are not updated); about 30 times that
// when the exact path is taken.
int fflinsolve(ELEM A[][max_cols], ELEM b[][max_rows], int m, int n);

// The two paths of fflinsolve, for tests. Both take the matrices as fflinsolve does.
// The 64-bit path returns ff_overflow when a value would leave the 64-bit range (A and b
// are then left half done); the wide path never overflows.
constexpr int ff_overflow = -2;
int fflinsolve_fast(ELEM A[][max_cols], ELEM b[][max_rows], int m, int n);
int fflinsolve_wide(wide A[][max_cols], wide b[][max_rows], int m, int n);
