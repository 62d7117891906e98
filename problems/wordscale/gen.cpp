// wordscale-gen KIND SEED: writes one "wordscale.in" to standard output in the canonical
// layout: each case its word count on a line, then one word a line; a closing 0 on its
// own line. Every case is one the solver `wordscale` answers: its balance, if any, has
// counts that fit a signed 32-bit int, checked with the kit's own elimination. Kinds:
//   bench   1000 cases of words of up to 20 letters: two thirds of 60 to 100 words over 6
//           to 26 letters (a balance exists), a twentieth of these with each word drawn
//           from one small group of letters (whose elimination needs more than 64 bits),
//           a third of up to 26 words over the whole alphabet (mostly no balance);
//   random  60 cases of the same kinds, of fewer and shorter words;
//   edge    single words, repeats, anagrams, 20-letter words, 100 words, every letter;
//   large   40 cases of one word more than letters, 18 to 22 letters and words of 20,
//           whose balance needs a count of 2^27 or more (an elimination in floating point
//           rounds them wrongly).
// The same KIND and SEED give the same file everywhere.
#include <climits>
#include <cstdio>
#include <cstring>

#include "elimination.h"
#include "generator.h"
#include "words.h"

namespace {

char words[max_words][max_letters + 1];
ELEM A[max_words][26];
ELEM b[max_words][100];

// The largest count in size of the balance of words[0..n-1]: 0 when there is none, and
// INT64_MAX when a count does not fit the elimination's 64 bits.
ELEM largest_count(int n)
{
    count_letters(words, n, A);
    int rank = fflinsolve(A, b, n, 26);
    if (rank < 0)
        return 0;
    ELEM most = 0;
    for (int i = 0; i < n; i++) {
        if (b[rank][i] == elem_overflow)
            return INT64_MAX;
        ELEM c = b[rank][i] < 0 ? -b[rank][i] : b[rank][i];
        if (c > most)
            most = c;
    }
    return most;
}

void put_case(int n)
{
    std::printf("%d\n", n);
    for (int i = 0; i < n; i++)
        std::printf("%s\n", words[i]);
}

// Word i: 1 to `longest` letters drawn from letters[0..count-1].
void make_word(int i, const char *letters, int count, int longest, rng &r)
{
    int len = r.between(1, longest);
    for (int k = 0; k < len; k++)
        words[i][k] = letters[r.below(count)];
    words[i][len] = '\0';
}

// n words, each drawn from one group of `group` letters of a shuffled alphabet.
void make_grouped(int n, int group, int longest, rng &r)
{
    char alphabet[27] = "abcdefghijklmnopqrstuvwxyz";
    for (int i = 25; i > 0; i--) {
        int j = r.below(i + 1);
        char t = alphabet[i];
        alphabet[i] = alphabet[j], alphabet[j] = t;
    }
    int groups = (26 + group - 1) / group;
    for (int i = 0; i < n; i++) {
        int g = r.below(groups);
        int size = g * group + group <= 26 ? group : 26 - g * group;
        make_word(i, alphabet + g * group, size, longest, r);
    }
}

// n words over the first `letters` letters of the alphabet.
void make_plain(int n, int letters, int longest, rng &r)
{
    for (int i = 0; i < n; i++)
        make_word(i, "abcdefghijklmnopqrstuvwxyz", letters, longest, r);
}

// Writes a grouped or plain case, drawing again until the solver can answer it.
void put_grouped(int lo, int hi, int longest, rng &r)
{
    int n;
    do {
        n = r.between(lo, hi);
        make_grouped(n, r.between(1, 4), longest, r);
    } while (largest_count(n) > INT_MAX);
    put_case(n);
}

void put_plain(int lo, int hi, int letters, int longest, rng &r)
{
    int n;
    do {
        n = r.between(lo, hi);
        make_plain(n, letters, longest, r);
    } while (largest_count(n) > INT_MAX);
    put_case(n);
}

void edge(rng &)
{
    const char *cases[] = {
        "a", "a a", "ab ba", "aa aaaa", "x xx xxx", "abcdefghijklmnopqrst tsrqponmlkjihgfedcba",
        "abcdefghijklmnopqrst uvwxyzabcdefghijklmn", "zzzzzzzzzzzzzzzzzzzz z",
        "a b c d e f g h i j k l m n o p q r s t u v w x y z",
        "a b c d e f g h i j k l m n o p q r s t u v w x y z abcdefghijklmnopqrst uvwxyz",
        "listen silent tinsel enlist", "night thing", "ab bc ca abc", "a bb ab b",
        "abc def", "q", "aaaaaaaaaaaaaaaaaaab b a",
    };
    for (const char *c : cases) {
        int n = 0;
        for (const char *p = c; *p; n++) {
            int len = 0;
            while (p[len] && p[len] != ' ')
                len++;
            std::memcpy(words[n], p, len);
            words[n][len] = '\0';
            p += p[len] ? len + 1 : len;
        }
        put_case(n);
    }
    // 100 words: the same word of 20 letters; then 100 different ones of 20 letters each.
    for (int i = 0; i < max_words; i++)
        std::strcpy(words[i], "abcdefghijabcdefghij");
    put_case(max_words);
    for (int i = 0; i < max_words; i++) {
        for (int k = 0; k < max_letters; k++)
            words[i][k] = static_cast<char>('a' + (i + k * (i % 7 + 1)) % 26);
        words[i][max_letters] = '\0';
    }
    if (largest_count(max_words) <= INT_MAX)
        put_case(max_words);
}

void large(rng &r)
{
    for (int found = 0; found < 40;) {
        int letters = r.between(18, 22);
        for (int i = 0; i <= letters; i++) {
            for (int k = 0; k < max_letters; k++)
                words[i][k] = static_cast<char>('a' + r.below(letters));
            words[i][max_letters] = '\0';
        }
        ELEM most = largest_count(letters + 1);
        if (most >= (ELEM{1} << 27) && most <= INT_MAX) {
            put_case(letters + 1);
            found++;
        }
    }
}

void bench(rng &r)
{
    for (int c = 0; c < 1000; c++)
        if (c % 3 == 2)
            put_plain(1, 26, 26, max_letters, r);
        else if (c % 20 == 0)
            put_grouped(60, max_words, max_letters, r);
        else
            put_plain(60, max_words, r.between(6, 26), max_letters, r);
}

void random_cases(rng &r)
{
    for (int c = 0; c < 60; c++)
        if (c % 3 == 0)
            put_plain(1, 12, 6, 4, r);
        else if (c % 3 == 1)
            put_plain(1, 30, r.between(1, 26), 8, r);
        else
            put_grouped(2, 30, 8, r);
}

} // namespace

int main(int argc, char **argv)
{
    const generator_kind kinds[] = {
        {"bench", bench}, {"random", random_cases}, {"edge", edge}, {"large", large}};
    return generator_main(argc, argv, "wordscale-gen", kinds, "0");
}
