// The judges' solution: the sum in 64 bits, since it may pass 2^31.
#include <cstdio>

int main()
{
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2)
        return 1;
    std::printf("%lld\n", a + b);
}
