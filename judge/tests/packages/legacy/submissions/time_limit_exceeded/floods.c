/* Writes the answer, then floods its standard output without end: past the output limit the
   run goes on, as judging systems let it, to the time limit. */
#include <stdio.h>

int main(void)
{
    long long a, b;
    if (scanf("%lld %lld", &a, &b) != 2)
        return 1;
    printf("%lld\n", a + b);
    for (;;)
        fputs("more output than the limit holds\n", stdout);
}
