// A wrong solution: the sum in 32 bits overflows on the largest tests.
#include <cstdio>

int main()
{
    int a, b;
    if (std::scanf("%d %d", &a, &b) != 2)
        return 1;
    std::printf("%d\n", (int)((unsigned)a + (unsigned)b));
}
