// Random word cases, small and full alphabets, up to 100 words, short and long words. For
// each: the wide path gives the direct form's results (every entry of b updated), the
// 64-bit path agrees with the wide path wherever it does not overflow, fflinsolve
// returns the wide path's results, the dependency recombines the letter-count rows to zero
// and has no common factor, and the yes/no decision and the rank agree with the rank
// computed modulo large primes.
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "elimination.h"
#include "words.h"

namespace {

char words[100][21];
ELEM A_in[100][26], A[100][26], b[100][100];
wide wide_A[100][26], wide_b[100][100];

// The rank of rows 0..m-1 of A_in modulo the prime p, by plain Gaussian elimination.
int rank_modulo(int m, std::uint64_t p)
{
    static std::uint64_t r[100][26];
    for (int i = 0; i < m; i++)
        for (int c = 0; c < 26; c++)
            r[i][c] = static_cast<std::uint64_t>(A_in[i][c]) % p;
    auto mulmod = [p](std::uint64_t x, std::uint64_t y) {
        return static_cast<std::uint64_t>(static_cast<unsigned __int128>(x) * y % p);
    };
    auto inverse = [&](std::uint64_t x) {
        std::uint64_t result = 1;
        for (std::uint64_t e = p - 2; e; e >>= 1, x = mulmod(x, x))
            if (e & 1)
                result = mulmod(result, x);
        return result;
    };
    int rank = 0;
    for (int c = 0; c < 26 && rank < m; c++) {
        int pivot = rank;
        while (pivot < m && r[pivot][c] == 0)
            pivot++;
        if (pivot == m)
            continue;
        std::swap(r[pivot], r[rank]);
        std::uint64_t inv = inverse(r[rank][c]);
        for (int i = rank + 1; i < m; i++) {
            std::uint64_t f = mulmod(r[i][c], inv);
            for (int j = c; j < 26; j++)
                r[i][j] = (r[i][j] + p - mulmod(f, r[rank][j])) % p;
        }
        rank++;
    }
    return rank;
}

// The direct form of the elimination, the model of its paths: the same pivot rule,
// exchanges and update formula, with every entry of the m x m block of b updated, in exact
// wide arithmetic.
wide model_A[100][26], model_b[100][100];
int model_eliminate(int m, int n)
{
    for (int i = 0; i < m; i++) {
        for (int c = 0; c < n; c++)
            model_A[i][c] = to_wide(A_in[i][c]);
        for (int j = 0; j < m; j++)
            model_b[i][j] = to_wide(i == j);
    }
    wide d = to_wide(1);
    int rank = 0, k_r = 0;
    for (int k_c = 0; k_c < n; k_c++) {
        int pivot = k_r;
        while (pivot < m && is_zero(model_A[pivot][k_c]))
            pivot++;
        if (pivot == m)
            continue;
        rank++;
        if (pivot != k_r) {
            for (int j = k_c; j < n; j++)
                std::swap(model_A[pivot][j], model_A[k_r][j]);
            for (int j = 0; j < m; j++)
                std::swap(model_b[pivot][j], model_b[k_r][j]);
        }
        wide p = model_A[k_r][k_c];
        exact_divisor dv = make_divisor(d);
        for (int i = k_r + 1; i < m; i++) {
            wide q = model_A[i][k_c];
            for (int j = k_c + 1; j < n; j++)
                model_A[i][j] = div_exact(sub(mul(p, model_A[i][j]), mul(q, model_A[k_r][j])), dv);
            for (int j = 0; j < m; j++)
                model_b[i][j] = div_exact(sub(mul(p, model_b[i][j]), mul(q, model_b[k_r][j])), dv);
            model_A[i][k_c] = to_wide(0);
        }
        d = p;
        k_r++;
    }
    if (rank == m)
        return -1;
    wide g = to_wide(0);
    for (int k = 0; k < m; k++)
        g = gcd(g, model_b[rank][k]);
    exact_divisor dv = make_divisor(g);
    for (int k = 0; k < m; k++)
        model_b[rank][k] = div_exact(model_b[rank][k], dv);
    return rank;
}

// A random case: returns its word count and fills words and A_in.
int random_case(std::mt19937_64 &rng)
{
    const int alphabets[] = {1, 2, 3, 5, 10, 20, 26, 26, 26, 26};
    int letters = alphabets[rng() % 10];
    int m = rng() % 2 ? 1 + rng() % 100 : 1 + rng() % 30;
    int min_len = rng() % 2 ? 15 : 1, max_len = rng() % 4 ? 20 : 1 + rng() % 20;
    if (min_len > max_len)
        min_len = max_len;
    for (int i = 0; i < m; i++) {
        int len = min_len + rng() % (max_len - min_len + 1);
        for (int k = 0; k < len; k++)
            words[i][k] = static_cast<char>('a' + rng() % letters);
        words[i][len] = '\0';
    }
    count_letters(words, m, A_in);
    return m;
}

void check_case(int m, int *overflows)
{
    for (int i = 0; i < m; i++)
        for (int c = 0; c < 26; c++)
            wide_A[i][c] = to_wide(A_in[i][c]);
    const int rank = fflinsolve_wide(wide_A, wide_b, m, 26);

    // The wide path is the direct form, entry for entry.
    ASSERT_EQ(rank, model_eliminate(m, 26));
    for (int i = 0; i < m; i++) {
        for (int c = 0; c < 26; c++)
            ASSERT_EQ(wide_A[i][c], model_A[i][c]);
        for (int j = 0; j < m; j++)
            ASSERT_EQ(wide_b[i][j], model_b[i][j]) << i << " " << j;
    }

    // The decision and the rank against ranks modulo three large primes.
    const std::uint64_t primes[] = {2305843009213693951ull, 4611686018427387847ull, 1000000007};
    int rank_q = 0;
    for (std::uint64_t p : primes)
        rank_q = std::max(rank_q, rank_modulo(m, p));
    ASSERT_EQ(rank < 0, rank_q == m);
    if (rank >= 0) {
        ASSERT_EQ(rank, rank_q);
        // The dependency: not all zero, no common factor, and the rows cancel out.
        wide g = to_wide(0);
        for (int k = 0; k < m; k++)
            g = gcd(g, wide_b[rank][k]);
        ASSERT_EQ(g, to_wide(1));
        for (int c = 0; c < 26; c++) {
            wide sum = to_wide(0);
            for (int k = 0; k < m; k++)
                sum = add_mod(sum, mul(wide_b[rank][k], to_wide(A_in[k][c])));
            ASSERT_TRUE(is_zero(sum)) << "letter " << c;
        }
    }

    // fflinsolve gives the wide path's results, narrowed.
    for (int i = 0; i < m; i++)
        for (int c = 0; c < 26; c++)
            A[i][c] = A_in[i][c];
    ASSERT_EQ(fflinsolve(A, b, m, 26), rank);
    for (int i = 0; i < m; i++) {
        for (int c = 0; c < 26; c++) {
            ELEM v;
            ASSERT_EQ(A[i][c], to_int64(wide_A[i][c], &v) ? v : elem_overflow);
        }
        for (int j = 0; j < m; j++) {
            ELEM v;
            ASSERT_EQ(b[i][j], to_int64(wide_b[i][j], &v) ? v : elem_overflow);
        }
    }

    // The 64-bit path, where it does not overflow, gives exactly the wide results.
    for (int i = 0; i < m; i++)
        for (int c = 0; c < 26; c++)
            A[i][c] = A_in[i][c];
    int fast = fflinsolve_fast(A, b, m, 26);
    if (fast == ff_overflow) {
        ++*overflows;
        return;
    }
    ASSERT_EQ(fast, rank);
    for (int i = 0; i < m; i++) {
        for (int c = 0; c < 26; c++)
            ASSERT_EQ(to_wide(A[i][c]), wide_A[i][c]);
        for (int j = 0; j < m; j++)
            ASSERT_EQ(to_wide(b[i][j]), wide_b[i][j]);
    }
}

TEST(Stress, RandomCases)
{
    std::mt19937_64 rng(4);
    const int cases = 500;
    int overflows = 0;
    for (int t = 0; t < cases; t++) {
        int m = random_case(rng);
        check_case(m, &overflows);
        if (HasFatalFailure()) {
            ADD_FAILURE() << "case " << t << ", " << m << " words";
            return;
        }
    }
    // Both paths must have been exercised.
    std::printf("%d of %d cases overflowed 64 bits\n", overflows, cases);
    EXPECT_GT(overflows, cases / 25);
    EXPECT_LT(overflows, cases - cases / 20);
}

// 26 words, each one letter 20 times, and a 27th: the pivots 20 make the products leave the
// 64-bit range, but the dependency is small.
TEST(Stress, OneLetterWords)
{
    for (int c = 0; c < 26; c++) {
        for (int k = 0; k < 20; k++)
            words[c][k] = static_cast<char>('a' + c);
        words[c][20] = '\0';
    }
    std::strcpy(words[26], "abc");
    count_letters(words, 27, A_in);
    for (int i = 0; i < 27; i++)
        for (int c = 0; c < 26; c++)
            A[i][c] = A_in[i][c];
    EXPECT_EQ(fflinsolve_fast(A, b, 27, 26), ff_overflow);
    for (int i = 0; i < 27; i++)
        for (int c = 0; c < 26; c++)
            A[i][c] = A_in[i][c];
    ASSERT_EQ(fflinsolve(A, b, 27, 26), 26);
    std::vector<ELEM> want(27, 0);
    want[0] = want[1] = want[2] = 1;
    want[26] = -20;
    std::vector<ELEM> got(b[26], b[26] + 27);
    if (got[0] < 0)
        for (ELEM &v : want)
            v = -v;
    EXPECT_EQ(got, want);
    int overflows = 0;
    check_case(27, &overflows);
}

} // namespace
