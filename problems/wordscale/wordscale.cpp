// wordscale: the judges' reference solver of the word-balance problem. For every case of
// "wordscale.in" it writes to "wordscale.out" "no", or "yes" and a side (L, R or N) and a
// count for every word, so that both sides hold every letter equally often.
#include <climits>
#include <cstdio>

#include "elimination.h"
#include "fault.h"
#include "words.h"

namespace {

const char in_name[] = "wordscale.in";
const char out_name[] = "wordscale.out";
std::FILE *in, *out;

char words[max_words][max_letters + 1];
ELEM A[max_words][26];
ELEM b[max_words][100];

// Writes the yes block of case case_no, whose n words balance with the coefficients c.
// A coefficient beyond the count field (an int) is a fault on the judges' side: nothing of
// the block is written, and the blocks of the earlier cases are flushed first.
void write_yes(const ELEM *c, int n, int case_no)
{
    for (int i = 0; i < n; i++)
        if (c[i] == elem_overflow || c[i] > INT_MAX || c[i] < -INT_MAX) {
            close_written(out, out_name, 0);
            judges_fault(in_name, case_no,
                         "word %d needs a count beyond %d: no answer fits the count field",
                         i + 1, INT_MAX);
        }
    std::fputs("yes\n", out);
    for (int i = 0; i < n; i++)
        std::fprintf(out, "%s %s %d\n", words[i], c[i] > 0 ? "L" : c[i] < 0 ? "R" : "N",
                     static_cast<int>(c[i] < 0 ? -c[i] : c[i]));
}

} // namespace

int main()
{
    in = open_or_fault(in_name, "r");
    out = open_or_fault(out_name, "w");
    int n;
    for (int case_no = 1; read_words(in, &n, words, in_name, case_no); case_no++) {
        count_letters(words, n, A);
        int rank = fflinsolve(A, b, n, 26);
        if (rank < 0)
            std::fputs("no\n", out);
        else
            write_yes(b[rank], n, case_no);
    }
    std::fclose(in);
    close_written(out, out_name, 0);
    return 0;
}
