// Reads the input, then aborts (SIGABRT) before writing.
#include <cstdlib>
#include <iostream>

int main()
{
    long long a, b;
    std::cin >> a >> b;
    std::abort();
}
