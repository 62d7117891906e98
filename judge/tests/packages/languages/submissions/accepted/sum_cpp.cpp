/*
 * Reads two integers from standard input and writes their sum.
 */
#include <iostream>

int main()
{
    long long a, b;
    std::cin >> a >> b;
    std::cout << a + b << '\n';
}
