// Reads a word from standard input. start: writes the file marker, tries a SysV shared
// memory segment (prints its id, or -1 when refused), and leaves a process behind (double
// fork, setsid) that sleeps. check: prints whether marker exists (0 or 1) and how many
// processes it sees.
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

int main(void)
{
    char word[16] = "";
    if (scanf("%15s", word) == 1 && strcmp(word, "check") == 0) {
        int processes = 0;
        DIR *d = opendir("/proc");
        for (struct dirent *e; d && (e = readdir(d));)
            processes += e->d_name[0] >= '0' && e->d_name[0] <= '9';
        printf("%d %d\n", access("marker", F_OK) == 0, processes);
        return 0;
    }
    FILE *f = fopen("marker", "w");
    if (f)
        fclose(f);
    printf("%d\n", shmget(IPC_PRIVATE, 1 << 20, IPC_CREAT | 0600));
    fflush(stdout);
    if (fork() == 0) {
        setsid();
        if (fork() == 0)
            for (;;)
                pause();
        _exit(0);
    }
    return 0;
}
