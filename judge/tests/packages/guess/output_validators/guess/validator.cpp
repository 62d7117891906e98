// run INPUT JUDGE_ANSWER FEEDBACK_DIR < SOLUTION_OUTPUT > SOLUTION_INPUT: the interactive
// validator of the number-guessing game. INPUT holds the secret number, 1 to 1000. The
// solution writes one guess a line; the validator answers each with "lower" (the number is
// lower than the guess), "higher" or "correct". After "correct" the solution may write
// nothing more but white space. Exits 42 when the number was guessed in at most ten
// guesses, else 43; FEEDBACK_DIR/judgemessage.txt says why in one line. A fault of the
// judges' (INPUT unreadable or out of range, FEEDBACK_DIR not writable) is a line on
// standard error and exit 1. Cost: O(1) memory, one pass over the solution's output.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int most_guesses = 10;
std::FILE *message;

[[noreturn]] void judges_fault(const char *what)
{
    std::fprintf(stderr, "guess validator: %s\n", what);
    std::exit(1);
}

[[noreturn]] void verdict(int status, const std::string &why)
{
    std::fprintf(message, "%s\n", why.c_str());
    if (std::fclose(message) != 0)
        judges_fault("cannot write judgemessage.txt");
    std::exit(status);
}

// The next white-space-separated word of the solution's output, of at most 10 bytes (a
// longer one is returned cut, at 11 bytes); empty at the end of the output.
std::string next_word()
{
    int c;
    while ((c = std::getchar()) != EOF && std::strchr(" \t\r\n", c))
        ;
    std::string word;
    while (c != EOF && !std::strchr(" \t\r\n", c) && word.size() <= 10) {
        word += static_cast<char>(c);
        c = std::getchar();
    }
    return word;
}

// The guess `word` as a number from 1 to 1000, or 0.
int guess_of(const std::string &word)
{
    if (word.empty() || word.size() > 4 || word[0] == '0')
        return 0;
    int g = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return 0;
        g = g * 10 + (c - '0');
    }
    return g <= 1000 ? g : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        judges_fault("usage: run INPUT JUDGE_ANSWER FEEDBACK_DIR");
    // A solution that is gone makes the replies fail; its output's end is then seen.
    std::signal(SIGPIPE, SIG_IGN);
    int secret = 0;
    std::FILE *in = std::fopen(argv[1], "r");
    if (!in || std::fscanf(in, "%d", &secret) != 1 || secret < 1 || secret > 1000)
        judges_fault("INPUT holds no number from 1 to 1000");
    std::fclose(in);
    message = std::fopen((std::string(argv[3]) + "/judgemessage.txt").c_str(), "w");
    if (!message)
        judges_fault("cannot create judgemessage.txt in FEEDBACK_DIR");

    for (int n = 1; n <= most_guesses; n++) {
        std::string word = next_word();
        if (word.empty())
            verdict(43, "guess " + std::to_string(n) + ": the solution's output ended");
        int g = guess_of(word);
        if (g == 0)
            verdict(43, "guess " + std::to_string(n) + ": no number from 1 to 1000");
        std::puts(g > secret ? "lower" : g < secret ? "higher" : "correct");
        std::fflush(stdout);
        if (g == secret) {
            if (!next_word().empty())
                verdict(43, "output after the correct guess");
            verdict(42, "correct after " + std::to_string(n) + (n == 1 ? " guess" : " guesses"));
        }
    }
    verdict(43, "ten guesses and none of them right");
}
