// wordscale: the judges' reference solver of the word-balance problem. For every case of
// "wordscale.in" it writes to "wordscale.out" "no", or "yes" and a side (L, R or N) and a
// count for every word, so that both sides hold every letter equally often.
#include <climits>
#include <cstdio>

#include "elimination.h"
#include "solver.h"
#include "words.h"

namespace {

constexpr problem_files files = name_files("wordscale");
std::FILE *in, *out;

char words[max_words][max_letters + 1];
ELEM A[max_words][alphabet_size];
ELEM b[max_words][max_words];

// Writes the yes block of case case_num, whose n words balance with the coefficients c.
// A coefficient beyond the count field (an int) is a fault on the judges' side: nothing of
// the block is written (the blocks of the earlier cases are kept).
void write_yes(const ELEM *c, int n, int case_num)
{
    for (int i = 0; i < n; i++)
        if (c[i] == elem_overflow || c[i] > INT_MAX || c[i] < -INT_MAX)
            judges_fault(files.in, case_num,
                         "word %d needs a count beyond %d: no answer fits the count field",
                         i + 1, INT_MAX);
    std::fputs("yes\n", out);
    for (int i = 0; i < n; i++)
        std::fprintf(out, "%s %s %d\n", words[i], c[i] > 0 ? "L" : c[i] < 0 ? "R" : "N",
                     static_cast<int>(c[i] < 0 ? -c[i] : c[i]));
}

} // namespace

int main()
{
    in = open_or_fault(files.in, "r");
    out = open_or_fault(files.out, "w");
    keep_answers(out, files.out);
    int n;
    for (int case_num = 1; read_words(in, &n, words, files.in, case_num); case_num++) {
        count_letters(words, n, A);
        int rank = fflinsolve(A, b, n, alphabet_size);
        if (rank < 0)
            std::fputs("no\n", out);
        else
            write_yes(b[rank], n, case_num);
    }
    std::fclose(in);
    close_written(out, files.out, 0);
    return 0;
}
