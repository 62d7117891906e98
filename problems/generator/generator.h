// The frame every test-data generator runs in: `PROBLEM-gen KIND SEED` writes one input
// of the kind named KIND to standard output, drawn with the seeded numbers of rng.h, so
// that the same KIND and SEED give the same file everywhere. A generator is its table of
// kinds:
//
//   const generator_kind kinds[] = {{"bench", bench}, {"edge", edge}};
//   return generator_main(argc, argv, "handloop-gen", kinds, "0");
#pragma once

#include <span>

#include "rng.h"

// One kind of input: its name on the command line and what writes its cases.
struct generator_kind {
    const char *name;
    void (*write)(rng &r);
};

// The main of a generator called `name`: seeds the numbers with SEED (decimal), runs the
// kind named KIND, then writes `closing` on a line of its own unless it is null (the count
// 0 that ends a series of cases). A wrong count of arguments prints the usage, which lists
// the kinds, and an unknown kind is named: both on standard error, exit status 2. Returns
// 1 when standard output cannot be written, else 0.
int generator_main(int argc, char **argv, const char *name, std::span<const generator_kind> kinds,
                   const char *closing);
