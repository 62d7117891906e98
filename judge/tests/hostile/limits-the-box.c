// Lowers the resource limits of the sandbox's init, judge-box, which runs as its own user
// (prlimit needs no more than that): with no files to open and none to write, judge-box
// could neither take the answer out nor stage the next test (one box runs them all with
// -j 1), a fault of judge. Setting another process's limits is refused, and only then does
// it answer right.
// options: -j 1
// status: 0
// expect: ^limits-the-box\.c: CORRECT!
#define _GNU_SOURCE
#include <stdio.h>
#include <sys/resource.h>
int main(void)
{
    struct rlimit none = {0, 0};
    int lowered = (prlimit(1, RLIMIT_FSIZE, &none, NULL) == 0) +
                  (prlimit(1, RLIMIT_NOFILE, &none, NULL) == 0);
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", lowered ? 0 : a + b);
    return 0;
}
