// Waits past the wall-clock limit, three times the time limit, using no processor time.
// options: -t 0.2
// expect: ^sample/1 +TIME LIMIT EXCEEDED +0\.0[0-9] s
// expect: ^time-sleeping\.c: TIME LIMIT EXCEEDED
#include <unistd.h>
int main(void)
{
    sleep(30);
    return 0;
}
