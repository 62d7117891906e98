// Nests directories in its run directory until its inodes run out (a thousand deep), under
// --keep and with the usual limit of 1024 open files, so that collecting the run
// directory's files for the copy, a descriptor a level, would run out of them: the copy
// goes 64 directories deep at most, and the run directory at its room is judged.
// options: --keep
// open-files: 1024
// kept: 4096
// expect: ^sample/1 +OUTPUT LIMIT EXCEEDED
// expect: ^nests-directories\.c: OUTPUT LIMIT EXCEEDED
#include <sys/stat.h>
#include <unistd.h>
int main(void)
{
    while (mkdir("d", 0755) == 0 && chdir("d") == 0) {
    }
    return 0;
}
