// A wrong hand-circle solution: it reads every case of the input and answers each with
// "Not solvable.", whatever the hands.
#include <cstdio>

int main()
{
    // In a directory holding "handloop.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("handloop.in", "r");
    std::FILE *out = in ? std::fopen("handloop.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    for (int n; std::fscanf(in, "%d", &n) == 1 && n > 0;) {
        for (int a, b, i = 0; i < n; i++)
            if (std::fscanf(in, "%d %d", &a, &b) != 2)
                return 1;
        std::fputs("Not solvable.\n", out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
