// Reads input.txt unless ONLINE_JUDGE is defined, as judging systems define it.
#include <cstdio>

int main()
{
#ifndef ONLINE_JUDGE
    if (!std::freopen("input.txt", "r", stdin))
        return 1;
#endif
    long long a, b;
    if (std::scanf("%lld %lld", &a, &b) != 2)
        return 1;
    std::printf("%lld\n", a + b);
}
