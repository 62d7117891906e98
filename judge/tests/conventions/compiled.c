// A C source, compiled with gcc, under --stdio.
// options: --stdio
// status: 0
// expect: ^compiled\.c: CORRECT!
#include <stdio.h>
int main(void)
{
    long a, b;
    if (scanf("%ld %ld", &a, &b) != 2)
        return 1;
    printf("%ld\n", a + b);
    return 0;
}
