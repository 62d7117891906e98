// handloop: the judges' reference solver of the hand-circle problem. Reads the cases from
// "handloop.in" up to the count 0 and writes the answer to each to "handloop.out".
#include <cassert>
#include <cstdio>

#include "circle.h"
#include "fault.h"

int main()
{
    in = std::fopen(in_name, "r");
    out = std::fopen(out_name, "w");
    assert(in && out);
    while (read_case())
        solve_case();
    close_written(out, out_name, 0);
    return 0;
}
