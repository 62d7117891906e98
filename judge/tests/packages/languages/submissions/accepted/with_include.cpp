// Needs the package's include/cpp/add.h.
#include "add.h"

#include <iostream>

int main()
{
    long long a, b;
    std::cin >> a >> b;
    std::cout << add(a, b) << '\n';
}
