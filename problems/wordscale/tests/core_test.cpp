// The elimination's results on small matrices, gcd, and how cases are read and counted.
#include <cstdio>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "elimination.h"
#include "words.h"

namespace {

// Shared by the tests below and not cleared between them, so each test fills the entries it relies
// on. The row lengths 26 and 100 have to match the array parameters of fflinsolve.
ELEM A[100][26];
ELEM b[100][100];

struct elimination_row {
    std::vector<std::vector<ELEM>> rows;
    int result;
    // Left empty when result is -1, as no row of b is compared then.
    std::vector<ELEM> dependency;
};

TEST(Fflinsolve, Table)
{
    // Dependencies are compared exactly, sign and scale included. For {2}, {4} the pivot is 2 and
    // the second row of b becomes 2 x (0, 1) - 4 x (1, 0) = (-4, 2), which its common factor 2
    // reduces to (-2, 1). For {0}, {1} the rows are exchanged first, so the dependency (1, 0)
    // still refers to the rows as passed in.
    const elimination_row table[] = {
        {{{1}}, -1, {}},
        {{{1, 0}, {0, 1}}, -1, {}},
        {{{1}, {1}}, 1, {-1, 1}},
        {{{1, 1}, {1, 0}, {0, 1}}, 2, {1, -1, -1}},
        {{{1, 0}, {0, 1}, {1, 1}}, 2, {-1, -1, 1}},
        {{{2}, {4}}, 1, {-2, 1}},
        {{{1}, {2}, {3}}, 1, {-2, 1, 0}},
        {{{1, 0}, {0, 2}, {1, 1}, {0, 1}}, 2, {-2, -1, 2, 0}},
        {{{0}, {1}}, 1, {1, 0}},
    };
    for (const auto &row : table) {
        int m = static_cast<int>(row.rows.size()), n = static_cast<int>(row.rows[0].size());
        for (int i = 0; i < m; i++)
            for (int j = 0; j < n; j++)
                A[i][j] = row.rows[i][j];
        // The block of b is set by the routine itself.
        for (int i = 0; i < 100; i++)
            for (int j = 0; j < 100; j++)
                b[i][j] = 7;
        int result = fflinsolve(A, b, m, n);
        // Must stop the test on a mismatch, since result indexes b below.
        ASSERT_EQ(result, row.result) << "rows: " << m;
        if (result >= 0) {
            EXPECT_EQ(std::vector<ELEM>(b[result], b[result] + m), row.dependency)
                << "rows: " << m;
        }
    }
}

TEST(Fflinsolve, LeavesUnusedEntriesAlone)
{
    // The 5 marks entries outside the 2 x 2 block passed below; a write there shows up as a
    // changed value.
    for (int i = 0; i < 100; i++)
        for (int j = 0; j < 26; j++)
            A[i][j] = 5;
    A[0][0] = 1, A[0][1] = 2, A[1][0] = 2, A[1][1] = 4;
    ASSERT_EQ(fflinsolve(A, b, 2, 2), 1);
    EXPECT_EQ(std::vector<ELEM>(b[1], b[1] + 2), (std::vector<ELEM>{-2, 1}));
    for (int i = 0; i < 100; i++)
        for (int j = 0; j < 26; j++)
            if (i >= 2 || j >= 2) {
                ASSERT_EQ(A[i][j], 5) << i << " " << j;
            }
}

TEST(Gcd, Values)
{
    // The result is non-negative whatever the signs. INT64_MIN is absent because gcd asserts
    // against it.
    struct { ELEM a, b, g; } rows[] = {
        {0, 0, 0},   {7, 0, 7},   {0, -7, 7}, {-12, 18, 6},
        {12, -18, 6}, {-4, -6, 2}, {1, INT64_MAX, 1}, {INT64_MAX, INT64_MAX, INT64_MAX},
    };
    for (auto r : rows)
        EXPECT_EQ(gcd(r.a, r.b), r.g) << r.a << " " << r.b;
}

// Reads every case of `text` and renders each as "n:word,word;".
std::string read_all(const char *text)
{
    // Mode "r" only reads the buffer, so casting away const does not lead to a write into a string
    // literal.
    std::FILE *f = fmemopen(const_cast<char *>(text), std::strlen(text), "r");
    static char words[100][21];
    std::string cases;
    int n;
    for (int case_num = 1; read_words(f, &n, words, "wordscale.in", case_num); case_num++) {
        cases += std::to_string(n) + ":";
        for (int i = 0; i < n; i++)
            cases += std::string(words[i]) + (i + 1 < n ? "," : ";");
    }
    std::fclose(f);
    return cases;
}

TEST(ReadWords, Layout)
{
    // A count of 0 or below ends the reading: "1 a -1 2 a b" yields just "1:a;", and the words
    // after -1 are ignored.
    struct { const char *text, *cases; } rows[] = {
        {"", ""},
        {"0\n2\na\nb\n", ""},
        {"-1 2 a b", ""},
        {"1 a -1 2 a b", "1:a;"},
        {"2\na\nb\nx", "2:a,b;"},
        {"  2 ab\n\n  cd\t3 a b\n c\n", "2:ab,cd;3:a,b,c;"},
        {"+1 abcdefghijklmnopqrst", "1:abcdefghijklmnopqrst;"},
        {"1 a\n0 this is not read: AB", "1:a;"},
    };
    for (auto r : rows)
        EXPECT_EQ(read_all(r.text), r.cases) << r.text;
}

TEST(CountLetters, Rows)
{
    char words[3][21] = {"abca", "zz", "abcdefghijklmnopqrst"};
    // Non-zero filler, so letters missing from a word pass only if count_letters writes their
    // zeros.
    for (int i = 0; i < 3; i++)
        for (int c = 0; c < 26; c++)
            A[i][c] = 9;
    count_letters(words, 3, A);
    // Entries without an initializer are 0; "abca" gives 2, 1, 1 for a, b, c.
    ELEM want[3][26] = {{2, 1, 1}, {}, {}};
    want[1][25] = 2;
    for (int c = 0; c < 20; c++)
        want[2][c] = 1;
    for (int i = 0; i < 3; i++)
        for (int c = 0; c < 26; c++)
            EXPECT_EQ(A[i][c], want[i][c]) << i << " " << c;
}

} // namespace
