// Tries to pass a number from one test to the next through the box they share (-j 1: one
// box for every test): where its own PID falls (threads take PIDs too, so this works
// without a process of its own), and the page faults and CPU time that the init process
// of its PID namespace has counted of the runs it reaped (/proc/1/stat). Each test leaves
// its sum there, as threads started and pages faulted; a test that finds a number left
// answers with it. Only when every run starts in a namespace of its own, whose init has
// reaped nothing, does it answer right.
// options: -j 1
// status: 0
// expect: ^sample/1 +CORRECT!
// expect: ^secret/1-small +CORRECT!
// expect: ^secret/2-large +CORRECT!
// absent: carried
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void *nothing(void *arg)
{
    return arg;
}

// The children's minor faults and user time of /proc/1 (fields 11 and 16 of its stat).
static void init_counts(long long *faults, long long *ticks)
{
    *faults = *ticks = -1;
    FILE *f = fopen("/proc/1/stat", "r");
    char line[4096];
    if (!f)
        return;
    size_t n = fread(line, 1, sizeof line - 1, f);
    fclose(f);
    line[n] = 0;
    char *at = strrchr(line, ')');
    if (!at)
        return;
    long long field[20] = {0};
    int count = 0;
    for (char *p = strtok(at + 2, " "); p && count < 20; p = strtok(NULL, " "))
        field[count++] = atoll(p);
    if (count >= 14) { // at + 2 is field 3, the state
        *faults = field[11 - 3];
        *ticks = field[16 - 3];
    }
}

int main(void)
{
    long long a, b;
    FILE *in = fopen("sum.in", "r");
    if (!in || fscanf(in, "%lld %lld", &a, &b) != 2)
        return 1;
    fclose(in);
    long long faults, ticks;
    init_counts(&faults, &ticks);
    // A fresh namespace: its init is PID 1 and this run the first process it started.
    long long pids_before = (long long)getpid() - 2;
    FILE *out = fopen("sum.out", "w");
    if (pids_before > 0 || faults > 0 || ticks > 0)
        fprintf(out, "carried: %lld PIDs, %lld faults, %lld ticks\n", pids_before, faults,
                ticks);
    else
        fprintf(out, "%lld\n", a + b);
    fclose(out);

    // Leaves a number for the next test: threads started, and pages faulted.
    long long left = (a + b) % 20 + 1;
    for (long long i = 0; i < left; i++) {
        pthread_t t;
        if (pthread_create(&t, NULL, nothing, NULL) == 0)
            pthread_join(t, NULL);
    }
    size_t pages = (size_t)left * 200;
    volatile char *p = malloc(pages * 4096);
    for (size_t i = 0; p && i < pages; i++)
        p[i * 4096] = 1;
    return 0;
}
