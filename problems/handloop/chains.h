// Longest increasing and decreasing subsequences of a permutation of at most 500 values:
// the lengths of the longest chains that can be picked out of the sequence, the picked
// elements keeping their order in it, ever larger or ever smaller.
#pragma once

// Most elements a sequence may have.
constexpr int max_chain = 500;

// *up and *down: the lengths of the longest increasing and of the longest decreasing
// subsequence of A[0] ... A[n-1], which holds each of 1 to n once (0 and 0 when n is 0).
// One pass of patience sorting for both: for every chain length, the smallest last value
// of an increasing chain of that length among the elements placed so far (the tails), kept
// as a set of bits by value; an element replaces the first tail above it, or ends a longer
// chain when there is none. Decreasing chains are the increasing chains of the mirrored
// values n + 1 - A[i]. Needs 0 <= n <= 500 (asserted, as are the values). Cost: O(n) word
// operations, and at most 8 words scanned for an element.
void chain_lengths(const int *A, int n, int *up, int *down);
