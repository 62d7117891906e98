// Leaves what would outlive its test in the sandbox's IPC namespace, which all the tests of
// a solution share: a System V shared memory segment, a message queue of each kind. Each is
// refused, and only then does it answer right.
// status: 0
// expect: ^keeps-ipc\.c: CORRECT!
#include <fcntl.h>
#include <mqueue.h>
#include <stdio.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/shm.h>
int main(void)
{
    int kept = shmget(IPC_PRIVATE, 1 << 20, IPC_CREAT | 0600) >= 0;
    kept += msgget(IPC_PRIVATE, IPC_CREAT | 0600) >= 0;
    kept += mq_open("/judge-test", O_CREAT | O_RDWR, 0600, NULL) != (mqd_t)-1;
    long a, b;
    FILE *in = fopen("sum.in", "r"), *out = fopen("sum.out", "w");
    if (!in || !out || fscanf(in, "%ld %ld", &a, &b) != 2)
        return 1;
    fprintf(out, "%ld\n", kept ? 0 : a + b);
    return 0;
}
