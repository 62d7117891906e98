// default-validator INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT: the default
// output validator of a problem package, with the standard interface of output
// validators. It compares the team output with JUDGE_ANSWER token by token (compare.h) as
// the FLAGs say (flags.h), and exits
//   42  when they agree (FEEDBACK_DIR/judgemessage.txt left empty);
//   43  when they do not: judgemessage.txt holds one line naming the first difference;
//   1   when it cannot judge (bad flags, INPUT or JUDGE_ANSWER unreadable, FEEDBACK_DIR
//       not writable, a read that fails): one line on standard error, which judging
//       systems report as a judging error.
// Cost: one pass over each stream, in memory O(token_cap).
#include "compare.h"
#include "flags.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "default-validator: %s\n", what.c_str());
    std::exit(1);
}

std::FILE *open(const std::string &name, const char *mode)
{
    std::FILE *f = std::fopen(name.c_str(), mode);
    if (!f)
        fail(name + ": " + std::strerror(errno));
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        fail("usage: default-validator INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT");
    Flags flags;
    std::string error;
    if (!parse_flags(argc - 4, argv + 4, flags, error))
        fail(error);
    std::fclose(open(argv[1], "r"));
    std::FILE *answer = open(argv[2], "r");
    std::string dir = argv[3];
    std::string message_file = dir + (dir.ends_with('/') ? "" : "/") + "judgemessage.txt";
    std::FILE *message = open(message_file, "w");

    Verdict verdict = compare_tokens(answer, stdin, flags);
    if (std::ferror(answer))
        fail(std::string(argv[2]) + ": cannot read");
    if (std::ferror(stdin))
        fail("the team output: cannot read");
    if (!verdict.accepted)
        std::fprintf(message, "%s\n", verdict.message.c_str());
    if (std::ferror(message) || std::fclose(message) != 0)
        fail(message_file + ": cannot write");
    return verdict.accepted ? 42 : 43;
}
