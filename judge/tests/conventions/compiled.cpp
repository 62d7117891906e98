// A C++ source, compiled by judge with g++; it speaks both conventions.
// status: 0
// expect: ^compiled\.cpp: CORRECT!
#include <cstdio>
int main()
{
    std::FILE *in = std::fopen("sum.in", "r");
    long a, b;
    if (std::fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    std::FILE *out = std::fopen("sum.out", "w");
    std::fprintf(out, "%ld\n", a + b);
}
