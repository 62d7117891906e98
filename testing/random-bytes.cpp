// random-bytes SEED SIZE: writes SIZE pseudo-random bytes, the same for the same SEED, to
// standard output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: random-bytes SEED SIZE\n", stderr);
        return 2;
    }
    uint64_t x = std::strtoull(argv[1], nullptr, 10) * 2654435761u + 88172645463325252u;
    long long size = std::strtoll(argv[2], nullptr, 10);
    static unsigned char block[1 << 16];
    while (size > 0) {
        for (unsigned char &b : block) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            b = static_cast<unsigned char>(x >> 32);
        }
        size_t n = size < static_cast<long long>(sizeof block) ? size : sizeof block;
        if (std::fwrite(block, 1, n, stdout) != n)
            return 1;
        size -= n;
    }
    return 0;
}
