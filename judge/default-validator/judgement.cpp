#include "judgement.h"

#include "compare.h"
#include "flags.h"

#include <cerrno>
#include <cstring>

namespace {

// Opens name, or says why not in error.
std::FILE *open(const std::string &name, const char *mode, std::string &error)
{
    std::FILE *f = std::fopen(name.c_str(), mode);
    if (!f)
        error = name + ": " + std::strerror(errno);
    return f;
}

} // namespace

int judge_output(const char *input, const char *answer_name, const std::string &feedback_dir,
                 int flag_count, char **flag_words, std::FILE *team, bool empty_message,
                 std::string &error)
{
    Flags flags;
    if (!parse_flags(flag_count, flag_words, flags, error))
        return 1;
    std::FILE *in = open(input, "r", error);
    if (!in)
        return 1;
    std::fclose(in);
    std::FILE *answer = open(answer_name, "r", error);
    if (!answer)
        return 1;
    std::string message_file =
        feedback_dir + (feedback_dir.ends_with('/') ? "" : "/") + "judgemessage.txt";
    std::FILE *message = empty_message ? open(message_file, "w", error) : nullptr;
    if (empty_message && !message) {
        std::fclose(answer);
        return 1;
    }
    Verdict verdict = compare_tokens(answer, team, flags);
    bool unread = std::ferror(answer), team_unread = std::ferror(team);
    std::fclose(answer);
    bool unwritten = false;
    if (!unread && !team_unread && !verdict.accepted) {
        if (!message && !(message = open(message_file, "w", error)))
            return 1;
        std::fprintf(message, "%s\n", verdict.message.c_str());
    }
    if (message) {
        unwritten = std::ferror(message);
        if (std::fclose(message) != 0)
            unwritten = true;
    }
    if (unread)
        error = std::string(answer_name) + ": cannot read";
    else if (team_unread)
        error = "the team output: cannot read";
    else if (unwritten)
        error = message_file + ": cannot write";
    else
        return verdict.accepted ? 42 : 43;
    return 1;
}
