// wordscale-check: judges "wordscale.out" against "wordscale.in". The elimination that the
// solver runs decides for every case whether the answer must be "no" or "yes"; a yes block
// must list every word in input order with a side (L, R or N) and a count, and then both
// sides must hold every letter equally often, with some word on a side. Any such balance is
// accepted.
#include <cstring>

#include "elimination.h"
#include "scan.h"
#include "verifier.h"
#include "words.h"

namespace {

char words[max_words][max_letters + 1];
ELEM A[max_words][alphabet_size];
ELEM b[max_words][max_words];
ELEM freq[alphabet_size]; // letter tallies of the case: L counts added, R counts subtracted
char line[1024];          // one line of the answer under test, as fgets reads it
char word[sizeof line], side[sizeof line];

const char wrong_line[] = "Case %d: line %d is wrong\n";

bool read_line() { return read_full_line(line, sizeof line); }

// Judges word line number i + 1 of a yes block: present, ended by a newline, three fields
// that convert as "%s %s %d" (the count fitting an int), the word of the input, a side of
// L, R or N. The line goes to the canonical copy before its side is judged. Returns whether
// the line places its word: side L or R with a count other than 0.
bool check_word_line(int i)
{
    if (!read_line())
        Reject(wrong_line, i + 1);
    const char *s = line;
    number times;
    if (!scan_word(s, word, sizeof word) || !scan_word(s, side, sizeof side) ||
        !scan_int(s, &times) || !fits_int(times) || std::strcmp(word, words[i]) != 0)
        Reject(wrong_line, i + 1);
    std::fprintf(tmp, "%s %s %d\n", word, side, static_cast<int>(times));
    if (std::strlen(side) != 1 || !std::strchr("LRN", side[0]))
        Reject(wrong_line, i + 1);
    ELEM weight = side[0] == 'L' ? times : side[0] == 'R' ? -times : 0;
    for (const char *c = word; *c; c++)
        freq[*c - 'a'] += weight;
    return weight != 0;
}

void check_yes(int n)
{
    for (int c = 0; c < alphabet_size; c++)
        freq[c] = 0;
    if (!read_line() || std::strcmp(line, "yes\n") != 0)
        Reject("Case %d: answer should be \"yes\"\n");
    std::fputs("yes\n", tmp);
    bool placed = false; // some word is on a side
    for (int i = 0; i < n; i++)
        if (check_word_line(i))
            placed = true;
    for (int c = 0; c < alphabet_size; c++)
        if (freq[c] != 0)
            Reject("Case %d: letter '%c' is unbalanced.\n", static_cast<char>('a' + c));
    // A block that places no word (every side N, or every count 0) leaves every tally at
    // zero, but it is no balance.
    if (!placed)
        Reject("Case %d: no word is on a side.\n");
}

void check_no()
{
    if (!read_line() || std::strcmp(line, "no\n") != 0)
        Reject("Case %d: answer should be \"no\"\n");
    std::fputs("no\n", tmp);
}

} // namespace

int main()
{
    Open("wordscale");
    int n;
    auto read_case = [&] { return read_words(in, &n, words, in_name, case_num); };
    check_input(read_case);
    while (read_case()) {
        count_letters(words, n, A);
        if (fflinsolve(A, b, n, alphabet_size) >= 0)
            check_yes(n);
        else
            check_no();
        case_num++;
    }
    Finish();
}
