// tables-gen FILE: writes FILE, a C++ source that defines `built_sum` as data: `best_sum`
// as fill_tables leaves it. The build runs it, so that toothpicks-check starts with its
// table instead of building it on every run. Exits 1 when FILE cannot be written.
#include <cstdio>

#include "tables.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: tables-gen FILE\n", stderr);
        return 1;
    }
    fill_tables();
    std::FILE *f = std::fopen(argv[1], "w");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Written by tables-gen at build time: best_sum as fill_tables leaves it.\n"
               "#include \"tables.h\"\n\n"
               "const int built_sum[max_n + 1] = {",
               f);
    for (int i = 0; i <= max_n; i++)
        std::fprintf(f, "%s%d,", i % 20 == 0 ? "\n   " : " ", best_sum[i]);
    std::fputs("\n};\n", f);
    if (std::ferror(f) | std::fclose(f)) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
