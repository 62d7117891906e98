// Holds 40 MiB on the first test and nothing on the others, in one box (one worker): each
// test's peak memory is its own run's, so the later tests' peaks fall below the first's.
// options: -j 1 -t 5
// status: 0
// expect: ^sample/1 +CORRECT! +[0-9.]+ s +4[0-9]\.[0-9] MiB$
// expect: ^secret/1-small +CORRECT! +[0-9.]+ s +[0-9]\.[0-9] MiB$
// expect: ^secret/2-large +CORRECT! +[0-9.]+ s +[0-9]\.[0-9] MiB$
#include <stdio.h>
#include <stdlib.h>
int main(void)
{
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    long a, b;
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    if (a == 1) {
        char *p = malloc(40 << 20);
        if (!p)
            return 3;
        for (long i = 0; i < 40 << 20; i += 4096)
            p[i] = 1;
    }
    fprintf(out, "%ld\n", a + b);
    return 0;
}
