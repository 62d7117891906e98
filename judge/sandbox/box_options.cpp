// judge-box's command line (box_options.h).
#include "box_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace judge::box {

Options read_options(int argc, char **argv)
{
    Options opt;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i++) {
        if (std::strcmp(argv[i], "-b") == 0)
            opt.build = true;
        else if (std::strcmp(argv[i], "-c") == 0)
            opt.cgroups = true;
        else if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            opt.plain_dir = argv[++i];
        else if (std::strcmp(argv[i], "-p") == 0 && i + 1 < argc)
            opt.files_dir = argv[++i];
        else
            i = argc;
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: judge-box [-b] [-c] [-n DIR] [-p FILES] -- PROGRAM [ARG...]\n");
        std::exit(2);
    }
    opt.program = argv + i + 1;
    return opt;
}

} // namespace judge::box
