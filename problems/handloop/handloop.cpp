// handloop: the judges' reference solver of the hand-circle problem. Reads the cases from
// "handloop.in" up to the count 0 and writes the answer to each to "handloop.out".
#include <cassert>
#include <cstdio>

#include "circle.h"
#include "solver.h"

int main()
{
    in = std::fopen(files.in, "r");
    out = std::fopen(files.out, "w");
    assert(in && out);
    keep_answers(out, files.out);
    while (read_case())
        solve_case();
    close_written(out, files.out, 0);
    return 0;
}
