// The frame of the kit's output validators, `run INPUT JUDGE_ANSWER FEEDBACK_DIR [FLAG...]
// < TEAM_OUTPUT`: their arguments, and the one way each run ends, a verdict (exit 42 or
// 43) or a judging error (exit 1), with its message in FEEDBACK_DIR/judgemessage.txt.
// Built with KIT_BASE, the problem's base name. Header only: each validator is one source,
// and in an exported package every file of a validator lies in one directory.
#pragma once
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef KIT_BASE
#error "KIT_BASE must name the problem"
#endif

namespace {

const int accepted = 42, rejected = 43, judging_error = 1;

std::string feedback; // FEEDBACK_DIR

// Run by fail() before it reports: removes the validator's scratch files, if it has any.
void (*remove_scratch)() = nullptr;

// Writes the message for the judges, followed by a newline, to judgemessage.txt.
void tell(const std::string &message)
{
    if (std::FILE *f = std::fopen((feedback + "/judgemessage.txt").c_str(), "w")) {
        std::fprintf(f, "%s\n", message.c_str());
        std::fclose(f);
    }
}

[[noreturn]] void verdict(int status, const std::string &message)
{
    tell(message);
    std::exit(status);
}

// A judging error: what went wrong, on standard error and as the message.
[[noreturn]] void fail(const std::string &what)
{
    if (remove_scratch)
        remove_scratch();
    std::fprintf(stderr, "%s output validator: %s\n", KIT_BASE, what.c_str());
    verdict(judging_error, what);
}

std::string why(const std::string &file) { return file + ": " + std::strerror(errno); }

struct arguments {
    const char *input, *judge_answer;
    bool accept_pe; // the flag accept_presentation_error; other flags are ignored
};

// Reads the command line and sets `feedback`; too few arguments are a judging error, with
// the usage on standard error (and no message, for want of a feedback directory).
arguments read_arguments(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs("usage: run INPUT JUDGE_ANSWER FEEDBACK_DIR [accept_presentation_error] "
                   "< TEAM_OUTPUT\n",
                   stderr);
        std::exit(judging_error);
    }
    feedback = argv[3];
    arguments args = {argv[1], argv[2], false};
    for (int i = 4; i < argc; i++)
        if (std::strcmp(argv[i], "accept_presentation_error") == 0)
            args.accept_pe = true;
    return args;
}

} // namespace
