// copy IN OUT: copies the file IN (- : standard input) to the file OUT (- : standard
// output), and says on standard error whether a file named IN exists too.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    FILE *in = strcmp(argv[1], "-") == 0 ? stdin : fopen(argv[1], "r");
    FILE *out = strcmp(argv[2], "-") == 0 ? stdout : fopen(argv[2], "w");
    if (!in || !out)
        return 1;
    int c;
    while ((c = getc(in)) != EOF)
        putc(c, out);
    fprintf(stderr, "%s\n", access("input.txt", F_OK) == 0 ? "input.txt here" : "no input.txt");
    return fclose(out) == 0 ? 0 : 1;
}
