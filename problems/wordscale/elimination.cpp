#include "elimination.h"

#include <cassert>
#include <utility>

ELEM gcd(ELEM a, ELEM b)
{
    assert(a != INT64_MIN && b != INT64_MIN);
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        ELEM r = a % b;
        a = b;
        b = r;
    }
    return a;
}

namespace {

// The arithmetic that the elimination needs, for each of its two element types. The
// 64-bit operations return false where a value would leave the 64-bit range.

void set(ELEM *x, ELEM v) { *x = v; }
void set(wide *x, ELEM v) { *x = to_wide(v); }

bool is_zero(ELEM x) { return x == 0; }

ELEM divisor_of(ELEM d) { return d; }
exact_divisor divisor_of(const wide &d) { return make_divisor(d); }

// *res = (p x x - q x y) / d, the division exact.
bool update(ELEM p, ELEM x, ELEM q, ELEM y, ELEM d, ELEM *res)
{
    ELEM px, qy, diff;
    if (__builtin_mul_overflow(p, x, &px) || __builtin_mul_overflow(q, y, &qy) ||
        __builtin_sub_overflow(px, qy, &diff) || (diff == INT64_MIN && d == -1))
        return false;
    assert(diff % d == 0);
    *res = diff / d;
    return true;
}

bool update(const wide &p, const wide &x, const wide &q, const wide &y, const exact_divisor &d,
            wide *res)
{
    *res = div_exact(sub(mul(p, x), mul(q, y)), d);
    return true;
}

// Divides the m entries of row by their greatest common divisor.
bool divide_out_gcd(ELEM *row, int m)
{
    ELEM g = 0;
    for (int k = 0; k < m; k++) {
        if (row[k] == INT64_MIN)
            return false;
        g = gcd(g, row[k]);
    }
    assert(g > 0);
    for (int k = 0; k < m; k++)
        row[k] /= g;
    return true;
}

bool divide_out_gcd(wide *row, int m)
{
    wide g = to_wide(0);
    for (int k = 0; k < m; k++)
        g = gcd(g, row[k]);
    exact_divisor dv = make_divisor(g);
    for (int k = 0; k < m; k++)
        row[k] = div_exact(row[k], dv);
    return true;
}

// The elimination itself, one text for both element types so that both follow the same
// pivot rule, exchanges and update formula.
//
// Only the entries that can be non-zero are updated; the others are 0 before and after,
// since (p x 0 - q x 0) / d is 0:
// - A column that is zero in every row stays zero (row operations mix a column only with
//   itself) and holds no pivot, so only the other columns, `live`, are visited.
// - Row i of b starts as the unit row of orig[i] (the row of the input now at place i) and
//   only ever takes in pivot rows, so it is zero outside the columns orig[0..k_r-1] of the
//   pivot rows so far (`cols`) and its own orig[i]: an update costs the rank, not m.
template <class T>
int eliminate(T A[][max_cols], T b[][max_rows], int m, int n)
{
    assert(1 <= m && m <= max_rows && 1 <= n && n <= max_cols);
    int orig[max_rows], cols[max_rows], live[max_cols], live_count = 0;
    for (int i = 0; i < m; i++) {
        for (int j = 0; j < m; j++)
            set(&b[i][j], i == j);
        orig[i] = i;
    }
    for (int j = 0; j < n; j++) {
        int i = 0;
        while (i < m && is_zero(A[i][j]))
            i++;
        if (i < m)
            live[live_count++] = j;
    }
    T d;
    set(&d, 1);
    int rank = 0, k_r = 0;
    for (int l = 0; l < live_count; l++) {
        const int k_c = live[l];
        int pivot = k_r;
        while (pivot < m && is_zero(A[pivot][k_c]))
            pivot++;
        if (pivot == m)
            continue;
        rank++;
        if (pivot != k_r) {
            for (int j = k_c; j < n; j++)
                std::swap(A[pivot][j], A[k_r][j]);
            for (int j = 0; j < m; j++)
                std::swap(b[pivot][j], b[k_r][j]);
            std::swap(orig[pivot], orig[k_r]);
        }
        cols[k_r] = orig[k_r];
        const T p = A[k_r][k_c];
        const auto dv = divisor_of(d);
        for (int i = k_r + 1; i < m; i++) {
            const T q = A[i][k_c];
            for (int t = l + 1; t < live_count; t++) {
                int j = live[t];
                if (!update(p, A[i][j], q, A[k_r][j], dv, &A[i][j]))
                    return ff_overflow;
            }
            for (int c = 0; c <= k_r; c++) {
                int j = cols[c];
                if (!update(p, b[i][j], q, b[k_r][j], dv, &b[i][j]))
                    return ff_overflow;
            }
            if (!update(p, b[i][orig[i]], q, b[k_r][orig[i]], dv, &b[i][orig[i]]))
                return ff_overflow;
            set(&A[i][k_c], 0);
        }
        d = p;
        k_r++;
    }
    if (rank == m)
        return -1;
    if (!divide_out_gcd(b[rank], m))
        return ff_overflow;
    return rank;
}

ELEM narrow(const wide &x)
{
    ELEM v;
    return to_int64(x, &v) ? v : elem_overflow;
}

} // namespace

int fflinsolve_fast(ELEM A[][max_cols], ELEM b[][max_rows], int m, int n) { return eliminate(A, b, m, n); }

int fflinsolve_wide(wide A[][max_cols], wide b[][max_rows], int m, int n) { return eliminate(A, b, m, n); }

int fflinsolve(ELEM A[][max_cols], ELEM b[][max_rows], int m, int n)
{
    assert(1 <= m && m <= max_rows && 1 <= n && n <= max_cols);
    static ELEM A_in[max_rows][max_cols];
    static wide wide_A[max_rows][max_cols], wide_b[max_rows][max_rows];
    for (int i = 0; i < m; i++)
        for (int j = 0; j < n; j++)
            A_in[i][j] = A[i][j];
    int rank = fflinsolve_fast(A, b, m, n);
    if (rank != ff_overflow)
        return rank;
    for (int i = 0; i < m; i++)
        for (int j = 0; j < n; j++)
            wide_A[i][j] = to_wide(A_in[i][j]);
    rank = fflinsolve_wide(wide_A, wide_b, m, n);
    for (int i = 0; i < m; i++) {
        for (int j = 0; j < n; j++)
            A[i][j] = narrow(wide_A[i][j]);
        for (int j = 0; j < m; j++)
            b[i][j] = narrow(wide_b[i][j]);
    }
    return rank;
}
