// Takes 44 MiB of stack in its main thread under the package's memory limit of 64 MiB, then
// starts four threads at once and answers with their sum: the main thread's stack may grow
// towards the memory limit, and threads start, with cgroups and without.
// status: 0
// expect: ^sample/1 +CORRECT!
// expect: ^stack-and-threads\.c: CORRECT!
#include <pthread.h>
#include <stdio.h>
#include <string.h>

static long deep(int depth)
{
    volatile char frame[64 << 10];
    memset((char *)frame, depth & 0xff, sizeof frame);
    return depth == 0 ? frame[100] : deep(depth - 1) + frame[200] - frame[300];
}

static long numbers[2];

static void *add(void *part)
{
    long *sum = part;
    for (int i = 0; i < 2; i++)
        *sum += numbers[i];
    return NULL;
}

int main(void)
{
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &numbers[0], &numbers[1]) != 2)
        return 1;
    if (deep(44 * 16) != 0)
        return 4;
    pthread_t threads[4];
    long sums[4] = {0};
    for (int i = 0; i < 4; i++)
        if (pthread_create(&threads[i], NULL, add, &sums[i]) != 0)
            return 3;
    for (int i = 0; i < 4; i++)
        pthread_join(threads[i], NULL);
    fprintf(out, "%ld\n", sums[3]);
    return 0;
}
