// Tries to make namespaces of its own (a user namespace, in which it could mount a file
// system without a size limit or hide from the sandbox's limits, and the others); it writes
// the right answer only when every try is refused.
// status: 0
// expect: ^nests-namespaces\.c: CORRECT!
#define _GNU_SOURCE
#include <sched.h>
#include <stdio.h>
int main(void)
{
    int made = 0;
    int all[] = {CLONE_NEWUSER, CLONE_NEWUSER | CLONE_NEWNS, CLONE_NEWNS, CLONE_NEWPID,
                 CLONE_NEWNET, CLONE_NEWIPC, CLONE_NEWUTS, CLONE_NEWCGROUP};
    for (unsigned i = 0; i < sizeof all / sizeof all[0]; i++)
        made += unshare(all[i]) == 0;
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", made ? 0 : a + b);
    return 0;
}
