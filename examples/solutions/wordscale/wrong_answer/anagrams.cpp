// A wrong word-balance solution: it looks only for two words that are anagrams of each
// other (one on each side) and answers "no" for every case without such a pair, so it
// misses balances of three or more words such as "ab" against "a" and "b".
#include <algorithm>
#include <cstdio>
#include <cstring>

int main()
{
    // In a directory holding "wordscale.in", the contest's files; else standard input and output.
    std::FILE *in = std::fopen("wordscale.in", "r");
    std::FILE *out = in ? std::fopen("wordscale.out", "w") : stdout;
    if (!in)
        in = stdin;
    if (!out)
        return 1;
    static char words[100][21], sorted[100][21];
    int n;
    while (std::fscanf(in, "%d", &n) == 1 && n > 0 && n <= 100) {
        for (int i = 0; i < n; i++) {
            if (std::fscanf(in, "%20s", words[i]) != 1)
                return 1;
            std::strcpy(sorted[i], words[i]);
            std::sort(sorted[i], sorted[i] + std::strlen(sorted[i]));
        }
        int left = -1, right = -1;
        for (int i = 0; i < n && left < 0; i++)
            for (int j = i + 1; j < n && left < 0; j++)
                if (std::strcmp(sorted[i], sorted[j]) == 0)
                    left = i, right = j;
        if (left < 0) {
            std::fputs("no\n", out);
            continue;
        }
        std::fputs("yes\n", out);
        for (int i = 0; i < n; i++)
            std::fprintf(out, "%s %s\n", words[i], i == left ? "L 1" : i == right ? "R 1" : "N 0");
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
