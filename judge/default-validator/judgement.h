// The default validator's judgement of one team output, as the output validators' interface
// runs it: the flags read (flags.h), the judges' input opened (it must be readable), the
// team output compared with the judges' answer (compare.h), and the feedback directory's
// judgemessage.txt written: the first difference's line on rejection, and on acceptance an
// empty one where empty_message is set (as the program leaves it; judge, which empties the
// feedback directory before each test, asks for none). default-validator's main is its
// command line; judge calls it in its own process.
#pragma once

#include <cstdio>
#include <string>

// 42 when the team output agrees with answer, 43 when it does not; 1 when it cannot judge
// (a bad flag, input or answer unreadable, the feedback directory not writable, a read that
// fails), with error saying why. Cost: one pass over each stream, memory O(token_cap).
int judge_output(const char *input, const char *answer, const std::string &feedback_dir,
                 int flag_count, char **flags, std::FILE *team, bool empty_message,
                 std::string &error);
