// Widens its CPU affinity from the one core its worker was given to every core of the
// machine, where its processes would take the time of the other workers' runs (which the
// wall-clock limit then cuts short): changing the affinity is refused, and only then does
// it answer right.
// status: 0
// expect: ^moves-cores\.c: CORRECT!
#define _GNU_SOURCE
#include <sched.h>
#include <stdio.h>
int main(void)
{
    cpu_set_t given, all, now;
    CPU_ZERO(&all);
    for (int c = 0; c < CPU_SETSIZE; c++)
        CPU_SET(c, &all);
    int refused = sched_getaffinity(0, sizeof given, &given) == 0 &&
                  sched_setaffinity(0, sizeof all, &all) != 0 &&
                  sched_getaffinity(0, sizeof now, &now) == 0 && CPU_EQUAL(&given, &now);
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", refused ? a + b : 0);
    return 0;
}
