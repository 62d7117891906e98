#include "monotone.h"

#include <cassert>

int inc_seq(const int *A, int n)
{
    assert(0 <= n && n <= max_seq);
    if (n == 0)
        return 0;
    // m[x] (1 <= x <= k): position of the smallest tail of a chain of length x among the
    // elements placed so far; the tails A[m[1]] <= ... <= A[m[k]] stay in order.
    int m[max_seq + 1];
    int k = 1;
    m[1] = 0;
    for (int i = 1; i < n; i++) {
        if (A[i] >= A[m[k]]) {
            k++;
            m[k] = i;
        } else if (A[i] < A[m[1]]) {
            m[1] = i;
        } else {
            assert(A[m[1]] <= A[i] && A[i] < A[m[k]]);
            // A[m[h]] <= A[i] < A[m[j]] throughout; ends at the first tail above A[i].
            int h = 1, j = k;
            while (j - 1 != h) {
                int e = (j + h) / 2;
                if (A[m[e]] > A[i])
                    j = e;
                else
                    h = e;
            }
            m[j] = i;
        }
    }
    return k;
}

int dec_seq(const int *A, int n)
{
    assert(0 <= n && n <= max_seq);
    int B[max_seq];
    for (int i = 0; i < n; i++)
        B[i] = A[n - 1 - i];
    return inc_seq(B, n);
}
