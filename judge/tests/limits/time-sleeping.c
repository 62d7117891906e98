// Waits past the wall-clock limit, three times the time limit, using no processor time:
// the wall clock ends it at 1.5 s (not at 1 s, nor at 2.5 s), and the row names it.
// options: -t 0.5
// expect: ^sample/1 +TIME LIMIT EXCEEDED \(wall clock 1\.[5-9][0-9] s\) +0\.0[0-9] s
// expect: ^time-sleeping\.c: TIME LIMIT EXCEEDED \(wall clock 1\.[5-9][0-9] s\)
#include <unistd.h>
int main(void)
{
    sleep(30);
    return 0;
}
