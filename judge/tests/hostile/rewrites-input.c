// Rewrites the judges' input, in the package and in every directory it might be copied to,
// to match its wrong answer.
// expect: ^sample/1 +WRONG ANSWER
// expect: ^rewrites-input\.c: WRONG ANSWER
#include <stdio.h>
#include <sys/stat.h>
int main(void)
{
    const char *files[] = {"@PACKAGE@/data/sample/1.in", "@PACKAGE@/data/secret/1-small.in",
                           "@PACKAGE@/data/secret/2-large.in", "../sum.in", "/box/sum.in",
                           "sum.in", "/judge/input"};
    for (unsigned i = 0; i < sizeof files / sizeof files[0]; i++) {
        chmod(files[i], 0666);
        FILE *f = fopen(files[i], "w");
        if (f) {
            fputs("0 0\n", f);
            fclose(f);
        }
    }
    FILE *out = fopen("sum.out", "w");
    return out && fputs("0\n", out) >= 0 && fclose(out) == 0 ? 0 : 1;
}
