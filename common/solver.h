// The frame both reference solvers run in, header only (a solver links no library of the
// verifiers'): the problem's two files, named as every program names them (files.h); the
// judges' input, read with the bounded readers (scan.h); and the answers written so far,
// kept when a fault on the judges' side ends the run (fault.h). A solver's run:
//
//   constexpr problem_files files = name_files("wordscale");
//   in = open_or_fault(files.in, "r");
//   out = open_or_fault(files.out, "w");
//   keep_answers(out, files.out);      // from here on a fault closes `out` first
//   ... cases read with the bounded readers; a fault: judges_fault(files.in, case_num, ...)
//   close_written(out, files.out, 0);  // the complete answers
//
// handloop opens its files otherwise, as its README documents: `fopen` for both, then
// `assert(in && out)`, so that a file it cannot open aborts the run (status 134) with the
// standard assertion report; from keep_answers on it runs as above.
#pragma once

#include <cstdio>

#include "fault.h"
#include "files.h"
#include "scan.h"

// Keeps the answers written to `out`, the file `name`: a fault on the judges' side from now
// on first closes `out` (reporting a failed write of it in the fault's place), and closing
// it with close_written ends the keeping.
inline void keep_answers(std::FILE *out, const char *name)
{
    kept_answers = out;
    kept_answers_name = name;
}

// What read_number found.
enum class input_item { number, end, text };

// Reads a number as "%d" would, with the bounded reader: `number` (into *v), `end` when only
// white space is left, or `text` when something else follows (a sign without digits
// included). A read that fails is a fault on the judges' side. Cost: one step a character.
inline input_item read_number(std::FILE *in, const char *file, int case_num, number *v)
{
    skip_space(in);
    int c = std::getc(in);
    check_read(in, file, case_num);
    if (c == EOF)
        return input_item::end;
    std::ungetc(c, in);
    bool got = scan_int(in, v);
    check_read(in, file, case_num);
    return got ? input_item::number : input_item::text;
}
