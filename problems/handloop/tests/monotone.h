// Longest monotone subsequences of a sequence of at most 500 ints: the length of the
// longest chain that can be picked out of the sequence, the picked elements keeping their
// order in it. Equal values extend a chain. Neither routine keeps state or changes A.
// The direct forms that handloop's walks were measured with, kept as the model of
// chain_lengths (chains.h) and of the answers.
#pragma once

// Most elements a sequence may have.
constexpr int max_seq = 500;

// Length of the longest non-decreasing subsequence of A[0] ... A[n-1]; 0 when n is 0.
// One pass keeping, for every chain length, the position of the smallest tail found so far,
// with a binary search over those tails. Needs 0 <= n <= 500. Cost: O(n log n).
int inc_seq(const int *A, int n);

// Length of the longest non-increasing subsequence of A[0] ... A[n-1]; 0 when n is 0:
// inc_seq over a reversed copy. Needs 0 <= n <= 500. Cost: O(n log n) and one copy.
int dec_seq(const int *A, int n);
