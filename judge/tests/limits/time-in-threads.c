// Spreads its work over four threads, each within the time limit, that together pass it:
// 0.06 s of CPU time each under a limit of 0.1 s. A run's CPU time is all of its threads',
// with cgroups and without.
// options: -t 0.1
// expect: ^sample/1 +TIME LIMIT EXCEEDED
// expect: ^time-in-threads\.c: TIME LIMIT EXCEEDED
#include <pthread.h>
#include <time.h>

static void *burn(void *unused)
{
    (void)unused;
    struct timespec start, now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    do
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    while ((now.tv_sec - start.tv_sec) * 1000000000L + now.tv_nsec - start.tv_nsec < 60000000L);
    return NULL;
}

int main(void)
{
    pthread_t threads[4];
    for (int i = 0; i < 4; i++)
        if (pthread_create(&threads[i], NULL, burn, NULL) != 0)
            return 3;
    for (int i = 0; i < 4; i++)
        pthread_join(threads[i], NULL);
    return 0;
}
