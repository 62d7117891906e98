// Word cases and their letter-count matrix. The input is a series of cases, each a word
// count and then that many words of 1 to 20 letters a to z, separated by any white space;
// it ends at the first count that is not a number, or is 0 or negative.
#pragma once

#include <cstdio>

#include "elimination.h"

// Most words in a case (each a row of the letter-count matrix), most letters in a word, and
// the letters a to z (each a column).
constexpr int max_words = max_rows;
constexpr int max_letters = 20;
constexpr int alphabet_size = max_cols;

// Reads the next case from `in`: its count into *n, its words into words[0..n-1] (each
// NUL-terminated). Returns false at the end of the input. Input outside the contract is a
// fault on the judges' side, reported for `file` and case number `case_num`: more than 100
// words, a word longer than 20 characters or with a character other than a to z, the end
// of the file inside a case, or a read that fails. Cost: one step a character.
bool read_words(std::FILE *in, int *n, char words[][max_letters + 1], const char *file,
                int case_num);

// Sets rows 0..n-1 of A: A[i][c] counts the c-th letter of the alphabet (a is 0) in
// words[i]. Cost: 26 n steps and one a letter.
void count_letters(const char words[][max_letters + 1], int n, ELEM A[][alphabet_size]);
