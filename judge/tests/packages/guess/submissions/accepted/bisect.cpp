// Halves the range at every guess: at most ten guesses for 1 to 1000.
#include <cstdio>
#include <cstring>

int main()
{
    int low = 1, high = 1000;
    char reply[16];
    while (low <= high) {
        int g = (low + high) / 2;
        std::printf("%d\n", g);
        std::fflush(stdout);
        if (std::scanf("%15s", reply) != 1 || std::strcmp(reply, "correct") == 0)
            return 0;
        if (std::strcmp(reply, "lower") == 0)
            high = g - 1;
        else
            low = g + 1;
    }
}
