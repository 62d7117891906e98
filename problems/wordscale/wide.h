// Exact signed integers of 256 bits: the arithmetic of the elimination's path for values
// that leave the 64-bit range. Two's complement in four 64-bit limbs, least significant
// first. The elimination stores values below 2^113 in size and multiplies two of them, so
// the exact operations assert operands of at most 128 bits and results that fit 256 bits.
#pragma once

#include <cassert>
#include <cstdint>

__extension__ typedef unsigned __int128 wide_u128;

struct wide {
    std::uint64_t limb[4];
    friend bool operator==(const wide &, const wide &) = default;
};

// v, sign-extended. Cost: O(1), as for every operation below unless stated.
inline wide to_wide(std::int64_t v)
{
    std::uint64_t ext = v < 0 ? ~std::uint64_t{0} : 0;
    return {{static_cast<std::uint64_t>(v), ext, ext, ext}};
}

inline bool is_negative(const wide &x) { return x.limb[3] >> 63; }
inline bool is_zero(const wide &x) { return (x.limb[0] | x.limb[1] | x.limb[2] | x.limb[3]) == 0; }

// True when x lies in [-2^(64 k - 1), 2^(64 k - 1)): the limbs above the k-th only repeat
// its sign bit.
inline bool fits_limbs(const wide &x, int k)
{
    assert(1 <= k && k <= 4);
    std::uint64_t ext = (x.limb[k - 1] >> 63) ? ~std::uint64_t{0} : 0;
    for (int i = k; i < 4; i++)
        if (x.limb[i] != ext)
            return false;
    return true;
}

// x as a 64-bit integer when it fits one.
inline bool to_int64(const wide &x, std::int64_t *v)
{
    if (!fits_limbs(x, 1))
        return false;
    *v = static_cast<std::int64_t>(x.limb[0]);
    return true;
}

// a + b, a - b, -a and a x b modulo 2^256.
inline wide add_mod(const wide &a, const wide &b)
{
    wide r;
    wide_u128 carry = 0;
    for (int i = 0; i < 4; i++) {
        carry += wide_u128{a.limb[i]} + b.limb[i];
        r.limb[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    return r;
}

inline wide neg_mod(const wide &a)
{
    wide r;
    for (int i = 0; i < 4; i++)
        r.limb[i] = ~a.limb[i];
    return add_mod(r, to_wide(1));
}

inline wide sub_mod(const wide &a, const wide &b) { return add_mod(a, neg_mod(b)); }

// Only the ten limb products that reach the low 256 bits. Cost: 10 multiplications.
inline wide mul_mod(const wide &a, const wide &b)
{
    wide r = {{0, 0, 0, 0}};
    for (int i = 0; i < 4; i++) {
        wide_u128 carry = 0;
        for (int j = 0; i + j < 4; j++) {
            carry += wide_u128{a.limb[i]} * b.limb[j] + r.limb[i + j];
            r.limb[i + j] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
    }
    return r;
}

// Exact a x b for operands of at most 128 bits (the product then fits 255 bits).
inline wide mul(const wide &a, const wide &b)
{
    assert(fits_limbs(a, 2) && fits_limbs(b, 2));
    return mul_mod(a, b);
}

// Exact a - b; asserts that the difference fits.
inline wide sub(const wide &a, const wide &b)
{
    wide r = sub_mod(a, b);
    assert(is_negative(a) == is_negative(b) || is_negative(r) == is_negative(a));
    return r;
}

// |a|, for a above -2^255.
inline wide abs(const wide &a)
{
    wide r = is_negative(a) ? neg_mod(a) : a;
    assert(!is_negative(r));
    return r;
}

// a shifted right by s bits, 0 <= s < 256, the sign bit copied in (floor of a / 2^s).
inline wide shift_right(const wide &a, int s)
{
    assert(0 <= s && s < 256);
    std::uint64_t ext = is_negative(a) ? ~std::uint64_t{0} : 0;
    int whole = s / 64, bits = s % 64;
    wide r;
    for (int i = 0; i < 4; i++) {
        std::uint64_t lo = i + whole < 4 ? a.limb[i + whole] : ext;
        std::uint64_t hi = i + whole + 1 < 4 ? a.limb[i + whole + 1] : ext;
        r.limb[i] = bits == 0 ? lo : (lo >> bits) | (hi << (64 - bits));
    }
    return r;
}

// The number of trailing zero bits of a non-zero a.
inline int trailing_zeros(const wide &a)
{
    assert(!is_zero(a));
    int i = 0;
    while (a.limb[i] == 0)
        i++;
    return 64 * i + __builtin_ctzll(a.limb[i]);
}

// |a| < |b| for non-negative a and b.
inline bool less_unsigned(const wide &a, const wide &b)
{
    for (int i = 3; i >= 0; i--)
        if (a.limb[i] != b.limb[i])
            return a.limb[i] < b.limb[i];
    return false;
}

// A divisor prepared for exact division: d = 2^shift x odd, and inverse x odd = 1 modulo
// 2^256. Preparing costs 15 multiplications; each division then costs two (one to check).
struct exact_divisor {
    wide d;
    wide inverse;
    int shift;
};

inline exact_divisor make_divisor(const wide &d)
{
    exact_divisor dv;
    dv.d = d;
    dv.shift = trailing_zeros(d);
    wide odd = shift_right(d, dv.shift);
    // Newton's step doubles the correct low bits; odd x odd = 1 modulo 8 gives the first 3.
    wide x = odd;
    for (int i = 0; i < 7; i++)
        x = mul_mod(x, sub_mod(to_wide(2), mul_mod(odd, x)));
    assert(mul_mod(odd, x) == to_wide(1));
    dv.inverse = x;
    return dv;
}

// a / d for an a that d divides exactly (asserted).
inline wide div_exact(const wide &a, const exact_divisor &dv)
{
    wide q = mul_mod(shift_right(a, dv.shift), dv.inverse);
    assert(mul_mod(q, dv.d) == a);
    return q;
}

// The greatest common divisor of |a| and |b|; gcd(x, 0) = |x|, gcd(0, 0) = 0. Binary
// algorithm. Cost: O(256) shifts and subtractions.
inline wide gcd(const wide &a, const wide &b)
{
    wide u = abs(a), v = abs(b);
    if (is_zero(u))
        return v;
    if (is_zero(v))
        return u;
    int common = trailing_zeros(u) < trailing_zeros(v) ? trailing_zeros(u) : trailing_zeros(v);
    u = shift_right(u, trailing_zeros(u));
    while (!is_zero(v)) {
        v = shift_right(v, trailing_zeros(v));
        if (less_unsigned(v, u)) {
            wide t = u;
            u = v;
            v = t;
        }
        v = sub_mod(v, u);
    }
    // u x 2^common divides a and b, so it is no larger than either.
    for (int i = 0; i < common; i++)
        u = add_mod(u, u);
    return u;
}
