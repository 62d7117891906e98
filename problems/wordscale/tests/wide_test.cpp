// 256-bit arithmetic against 128-bit arithmetic where that is exact, and against identities
// beyond it.
#include <random>

#include <gtest/gtest.h>

#include "wide.h"

namespace {

// Checks the 256-bit operations in wide.h by comparing them with results known another way. Small
// operands are computed natively in 128 bits, widened by from128 and compared limb by limb; larger
// ones must satisfy identities such as dividing a product by one factor to recover the other.
// Fixed seeds repeat the same operands on each run, and fixed cases cover the boundaries.
__extension__ typedef __int128 i128;

// Fills the upper two limbs with copies of the sign, so -1 becomes four all-ones limbs.
wide from128(i128 v)
{
    unsigned __int128 u = static_cast<unsigned __int128>(v);
    std::uint64_t ext = v < 0 ? ~std::uint64_t{0} : 0;
    return {{static_cast<std::uint64_t>(u), static_cast<std::uint64_t>(u >> 64), ext, ext}};
}

// A random value of about `bits` bits, either sign.
i128 random128(std::mt19937_64 &rng, int bits)
{
    // bits must be 1 to 127: 0 would shift by the full width, which is undefined, and 128 could
    // reach the sign bit.
    unsigned __int128 u = (static_cast<unsigned __int128>(rng()) << 64) | rng();
    u >>= 128 - bits;
    return rng() % 2 ? -static_cast<i128>(u) : static_cast<i128>(u);
}

i128 gcd128(i128 a, i128 b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

TEST(Wide, AgreesWith128Bits)
{
    std::mt19937_64 rng(1);
    for (int t = 0; t < 20000; t++) {
        // Magnitudes below 2^62 keep a * c below 2^124, exact in i128, and let to_int64 succeed.
        i128 a = random128(rng, 1 + rng() % 62), c = random128(rng, 1 + rng() % 62);
        wide wa = from128(a), wc = from128(c);
        EXPECT_EQ(mul(wa, wc), from128(a * c));
        EXPECT_EQ(sub(wa, wc), from128(a - c));
        EXPECT_EQ(gcd(wa, wc), from128(gcd128(a, c)));
        if (c != 0) {
            EXPECT_EQ(div_exact(from128(a * c), make_divisor(wc)), wa);
        }
        std::int64_t v;
        ASSERT_TRUE(to_int64(wa, &v));
        EXPECT_EQ(v, a);
        EXPECT_EQ(is_negative(wa), a < 0);
    }
}

TEST(Wide, BeyondSixtyFourBits)
{
    std::mt19937_64 rng(2);
    for (int t = 0; t < 20000; t++) {
        // At most 126 bits plus a sign fit the two limbs that mul asserts.
        wide a = from128(random128(rng, 1 + rng() % 126));
        wide c = from128(random128(rng, 1 + rng() % 126));
        wide g = from128(random128(rng, 1 + rng() % 100));
        wide ac = mul(a, c);
        if (!is_zero(c)) {
            EXPECT_EQ(div_exact(ac, make_divisor(c)), a);
        }
        if (!is_zero(a)) {
            EXPECT_EQ(div_exact(ac, make_divisor(a)), c);
        }
        // (a - c) + c = a, and gcd(a g, c g) = |g| gcd(a, c) while the products fit.
        EXPECT_EQ(add_mod(sub(a, c), c), a);
        if (fits_limbs(a, 2) && fits_limbs(g, 2) && fits_limbs(gcd(a, c), 2)) {
            wide ag = mul(a, g), cg = mul(c, g);
            EXPECT_EQ(gcd(ag, cg), mul(gcd(a, c), abs(g)));
        }
    }
}

TEST(Wide, Edges)
{
    // 20^26 squared needs 225 bits; dividing by 20^26 gives it back.
    wide p = to_wide(1);
    for (int i = 0; i < 26; i++)
        p = mul(p, to_wide(20));
    wide square = mul(p, p);
    EXPECT_FALSE(fits_limbs(square, 3));
    EXPECT_EQ(div_exact(square, make_divisor(p)), p);
    EXPECT_EQ(div_exact(sub(to_wide(0), square), make_divisor(p)), sub(to_wide(0), p));
    // 20 = 4 x 5, so 20^26 holds 2^52.
    EXPECT_EQ(trailing_zeros(p), 52);
    EXPECT_EQ(gcd(p, to_wide(0)), p);
    EXPECT_EQ(gcd(to_wide(0), to_wide(0)), to_wide(0));
    std::int64_t v;
    EXPECT_FALSE(to_int64(p, &v));
    EXPECT_TRUE(to_int64(to_wide(INT64_MIN), &v));
    EXPECT_EQ(v, INT64_MIN);
    // One step past either end leaves upper limbs that no longer repeat bit 63.
    EXPECT_FALSE(to_int64(sub(to_wide(INT64_MIN), to_wide(1)), &v));
    EXPECT_FALSE(to_int64(add_mod(to_wide(INT64_MAX), to_wide(1)), &v));
    // Rounds down: -2.5 gives -3, not -2.
    EXPECT_EQ(shift_right(to_wide(-5), 1), to_wide(-3));
    // Shifting by 70 moves one whole limb and 6 bits, leaving 2^30.
    EXPECT_EQ(shift_right(from128(static_cast<i128>(1) << 100), 70), to_wide(1 << 30));
}

} // namespace
