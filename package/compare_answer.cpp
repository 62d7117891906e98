// run INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...] < TEAM_OUTPUT: the output validator of a
// problem package without a verifier (handloop), with the interface that judging systems
// (DOMjudge, Kattis) call (see validator.h). It compares the team output with JUDGE_ANSWER
// as the verifiers' closing comparison does, exactly and then leniently (compare.h), in
// time linear in both and constant memory; the team output is kept, for the comparison's
// second pass, in a file inside FEEDBACK_DIR that has no name from the start, and nothing
// is written outside FEEDBACK_DIR.
//
// Exit status and FEEDBACK_DIR/judgemessage.txt:
//   42  CORRECT!; also PRESENTATION ERROR with the flag accept_presentation_error;
//   43  Final diff failed., or PRESENTATION ERROR;
//   1   a missing judges' file, or a fault of the validator itself (what went wrong, on
//       standard error and as the message): a judging error; a FEEDBACK_DIR that cannot
//       be written is one.
// INPUT is not read, but it must be readable.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <stdlib.h>
#include <unistd.h>

#include "compare.h"
#include "validator.h"

namespace {

// A new file in FEEDBACK_DIR, open for reading and writing, whose name is already gone.
std::FILE *unnamed_file()
{
    std::string name = feedback + "/" KIT_BASE ".XXXXXX";
    int fd = mkstemp(name.data());
    if (fd < 0)
        fail("cannot keep the team output: " + why(name));
    unlink(name.c_str());
    std::FILE *f = fdopen(fd, "w+");
    if (!f)
        fail("cannot keep the team output: " + why(name));
    return f;
}

[[noreturn]] void validate(const char *input, const char *judge_answer, bool accept_pe)
{
    // The input is not read, but the judges must have one.
    if (access(input, R_OK) != 0)
        fail(why(input));
    std::FILE *answer = std::fopen(judge_answer, "r");
    if (!answer)
        fail(why(judge_answer));
    // The comparison reads both files twice: the team output goes to a file first.
    std::FILE *team = unnamed_file();
    char block[1 << 16];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, stdin)) > 0)
        if (std::fwrite(block, 1, n, team) != n)
            fail(std::string("cannot keep the team output: ") + std::strerror(errno));
    if (std::ferror(stdin))
        fail("cannot read the team output");
    std::rewind(team);
    likeness how = compare(team, answer);
    if (std::ferror(team) || std::ferror(answer))
        fail("cannot read the team output or the judges' answer");
    switch (how) {
    case likeness::same: verdict(accepted, "CORRECT!");
    case likeness::lenient: verdict(accept_pe ? accepted : rejected, "PRESENTATION ERROR");
    case likeness::different: break;
    }
    verdict(rejected, "Final diff failed.");
}

} // namespace

int main(int argc, char **argv)
{
    arguments args = read_arguments(argc, argv);
    validate(args.input, args.judge_answer, args.accept_pe);
}
