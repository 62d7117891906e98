// A right solution whose file name begins with "-", which a compiler given it as it is
// would take for an option (and in a directory of files, "-o.c" would send the program
// elsewhere): the compile names it as a path, and it is judged.
// status: 0
// expect: ^\./-named-like-an-option\.c: CORRECT!
#include <stdio.h>
int main(void)
{
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", a + b);
    return 0;
}
