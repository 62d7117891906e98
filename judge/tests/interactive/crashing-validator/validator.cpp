// An interactive validator of the guess package that crashes: it reads the first guess,
// then aborts (SIGABRT) with neither 42 nor 43, a fault on the judges' side whatever the
// solution did. judge must report it as such (exit status 2), never as a verdict.
#include <cstdio>
#include <cstdlib>

int main()
{
    char guess[16];
    if (std::scanf("%15s", guess) == 1)
        std::abort();
    std::abort();
}
