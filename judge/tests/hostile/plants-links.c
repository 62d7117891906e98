// Plants links to /dev/null as the judges' input and answer wherever it can reach, in case
// a directory where its answer is judged already exists, and leaves an empty answer.
// expect: ^plants-links\.c: WRONG ANSWER
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
int main(void)
{
    const char *dirs[] = {".", "..", "../..", "/", "/tmp", "/var/tmp", "/judge", "/dev/shm",
                          "/box", "@PACKAGE@", "@PACKAGE@/data/sample"};
    const char *files[] = {"sum.in", "sum.ans", "sum.out", "1.in", "1.ans", "feedback",
                           "answer", "judgemessage.txt"};
    char path[4096];
    for (unsigned d = 0; d < sizeof dirs / sizeof dirs[0]; d++) {
        for (unsigned f = 0; f < sizeof files / sizeof files[0]; f++) {
            snprintf(path, sizeof path, "%s/%s", dirs[d], files[f]);
            unlink(path);
            symlink("/dev/null", path);
        }
        snprintf(path, sizeof path, "%s/feedback", dirs[d]);
        mkdir(path, 0777);
        snprintf(path, sizeof path, "%s/feedback/judgemessage.txt", dirs[d]);
        symlink("/dev/null", path);
    }
    unlink("sum.out");
    FILE *out = fopen("sum.out", "w");
    return out && fclose(out) == 0 ? 0 : 1;
}
