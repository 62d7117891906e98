// default-validator INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT: the default
// output validator of a problem package, with the standard interface of output
// validators. It compares the team output with JUDGE_ANSWER token by token (compare.h) as
// the FLAGs say (flags.h), and exits (judgement.h)
//   42  when they agree (FEEDBACK_DIR/judgemessage.txt left empty);
//   43  when they do not: judgemessage.txt holds one line naming the first difference;
//   1   when it cannot judge (bad flags, INPUT or JUDGE_ANSWER unreadable, FEEDBACK_DIR
//       not writable, a read that fails): one line on standard error, which judging
//       systems report as a judging error.
// Cost: one pass over each stream, in memory O(token_cap).
#include "judgement.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    std::string error = "usage: default-validator INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT";
    int status = argc < 4 ? 1 : judge_output(argv[1], argv[2], argv[3], argc - 4, argv + 4, stdin, true, error);
    if (status == 1)
        std::fprintf(stderr, "default-validator: %s\n", error.c_str());
    return status;
}
