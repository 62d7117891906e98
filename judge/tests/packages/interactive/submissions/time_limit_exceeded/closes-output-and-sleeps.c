/* Closes its output and sleeps 4 s: past the wall clock of a run at the limit times the
   margin (the limit's 3 s and the margin's 0.5 s), within three times that run's CPU time.
   The validator, waiting for a guess, sees the end of its input only when the run ends. */
#include <stdio.h>
#include <time.h>

int main(void)
{
    struct timespec left = {4, 0};
    fclose(stdout);
    while (nanosleep(&left, &left) != 0) {
    }
    return 0;
}
