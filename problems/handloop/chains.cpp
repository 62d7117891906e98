#include "chains.h"

#include <cassert>
#include <cstdint>

namespace {

constexpr int words = max_chain / 64 + 1; // one bit for each value 0 to 511

// The tails of the increasing chains, a bit for each value that is a tail; `count` of them.
struct tails {
    std::uint64_t bit[words];
    int count;
};

// Places value x, not yet a tail: it replaces the first tail above it, or when there is
// none it ends a chain one longer than any so far.
void place(tails *t, int x)
{
    int w = x / 64;
    std::uint64_t bit = std::uint64_t{1} << (x % 64);
    assert(!(t->bit[w] & bit));
    // The tails above x: the bits above x's in its word, else those of the next words.
    std::uint64_t above = t->bit[w] & ~(bit - 1);
    while (above == 0 && w + 1 < words)
        above = t->bit[++w];
    if (above != 0)
        t->bit[w] &= ~(std::uint64_t{1} << __builtin_ctzll(above));
    else
        t->count++;
    t->bit[x / 64] |= bit;
}

} // namespace

void chain_lengths(const int *A, int n, int *up, int *down)
{
    assert(0 <= n && n <= max_chain);
    tails inc = {}, dec = {};
    for (int i = 0; i < n; i++) {
        assert(1 <= A[i] && A[i] <= n);
        place(&inc, A[i]);
        place(&dec, n + 1 - A[i]);
    }
    *up = inc.count;
    *down = dec.count;
}
