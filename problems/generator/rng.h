// A seeded pseudo-random generator for the test-data generators (splitmix64): the same
// seed gives the same numbers with every compiler and standard library, so the generated
// test data is the same everywhere.
#pragma once

#include <cassert>
#include <cstdint>

struct rng {
    std::uint64_t state;

    explicit rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    // A number from 0 to n - 1 (n >= 1); the bias of the remainder is below 2^-40 for the
    // small n the generators use.
    int below(int n)
    {
        assert(n >= 1);
        return static_cast<int>(next() % static_cast<std::uint64_t>(n));
    }

    // A number from lo to hi, both included (lo <= hi).
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
};
