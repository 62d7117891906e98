/*
 * Looks up the kind before anything is written, so a usage error leaves standard output empty.
 */
#include "generator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int generator_main(int argc, char **argv, const char *name, std::span<const generator_kind> kinds,
                   const char *closing)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ", name);
        for (size_t i = 0; i < kinds.size(); i++)
            std::fprintf(stderr, "%s%s", i > 0 ? "|" : "", kinds[i].name);
        std::fputs(" SEED\n", stderr);
        return 2;
    }
    // Text that does not start with a number seeds with 0.
    rng r(std::strtoull(argv[2], nullptr, 10));
    const generator_kind *kind = nullptr;
    for (const generator_kind &k : kinds)
        if (std::strcmp(k.name, argv[1]) == 0)
            kind = &k;
    if (!kind) {
        std::fprintf(stderr, "%s: unknown kind %s\n", name, argv[1]);
        return 2;
    }
    kind->write(r);
    if (closing)
        std::puts(closing);
    // Flushing here brings out errors still hidden in the buffer; ferror catches those of earlier
    // writes.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
