// The frame every verifier runs in: four files named after the problem, a case counter,
// one way to reject an answer, and the closing comparison that decides the verdict.
//
//   Open("marbles");            // marbles.in, marbles.out, marbles.tmp, marbles.vfy
//   check_input(...);           // the whole input read once with the case loop's reader
//   ... case loop: read `in` and `out`, write the canonical copy to `tmp`, Reject(...) ...
//   Finish();                   // CORRECT!, PRESENTATION ERROR or Final diff failed.
//
// The verdict is carried by the verdict log alone; the exit status is 0 after any verdict
// and 2 after a fault on the judges' side (see fault.h).
#pragma once

#include <cstdio>

extern std::FILE *in;   // the judges' input, "BASE.in"
extern std::FILE *out;  // the answer under test, "BASE.out" (empty when missing)
extern std::FILE *tmp;  // the canonical copy, "BASE.tmp"
extern std::FILE *vfy;  // the verdict log, "BASE.vfy"
extern int case_num;    // 1-based number of the case under judgement

// File names of the four streams, set by Open.
extern const char *in_name, *out_name, *tmp_name, *vfy_name;

// Opens in, out, tmp and vfy, in that order. An input that cannot be opened, or a canonical
// copy or verdict log that cannot be created, is a fault on the judges' side; a missing
// answer file is judged as an empty one.
void Open(const char *base);

// Writes the reason line (REASON's first conversion takes case_num, the second, if any, the
// value given), then "WRONG OUTPUT", to the verdict log and ends the run with status 0.
[[noreturn]] void Reject(const char *reason);
[[noreturn]] void Reject(const char *reason, int value);
[[noreturn]] void Reject(const char *reason, char letter);

// The closing comparison, once the input has no more cases: the answer under test against
// the canonical copy, exactly and then leniently (as diff and diff -biw; compare.h).
// A missing answer, or one that is no regular file, fails it. Ends the run with status 0.
[[noreturn]] void Finish();

// A read of the judges' input failed for a reason other than its end: a fault on the
// judges' side. Call where a read of `in` fails.
void check_input_readable();

// Reads the next line of the answer under test into line, of `size` bytes, with fgets:
// false when no line is left, or when the line read does not end in a newline (the last
// line of a file without one, a line longer than size - 2 characters, or one that holds a
// NUL byte before its end). Cost: one step a character read.
bool read_full_line(char *line, int size);

// The end of check_input's pass: a read that failed is a fault; then back to the start of
// `in` (an input that cannot be read again from its start, such as a pipe, is a fault) and
// case_num is 1 again.
void rewind_input();

// Reads the judges' whole input before any answer is judged, with the case loop's own
// reader: read_case() reads the next case as the loop will and returns false where the loop
// stops. A fault anywhere in what the loop would read is thus reported (by read_case, as a
// fault on the judges' side) whatever the answer holds. Then rewinds `in` for the case loop;
// case_num numbers the cases as they are read and is 1 again afterwards.
// Cost: one pass over the input, storing nothing beyond what read_case stores for a case.
template <class ReadCase>
void check_input(ReadCase read_case)
{
    while (read_case())
        case_num++;
    rewind_input();
}
