// Waits for a reply before its first guess: it and the validator each wait for the other.
#include <cstdio>

int main()
{
    char reply[16];
    if (std::scanf("%15s", reply) == 1)
        std::puts("500");
}
