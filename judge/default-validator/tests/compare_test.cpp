// The default validator's comparison: a table of team outputs and flags against one
// answer, the messages that name the first difference, tokens longer than the cap, and
// random token streams against a simple model that holds both whole in memory.
#include "compare.h"
#include "number.h"
#include "reader.h"
#include "shown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A stream that reads `text`.
std::FILE *stream(const std::string &text)
{
    // The file goes away when judge closes it. Writing by size keeps NUL bytes, and without the
    // rewind the reader would start at the end.
    std::FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Splits the words at white space and passes them through parse_flags, so the tests use flags as a
// command line gives them; a word it refuses fails the running test.
Flags flags_of(const std::string &words)
{
    std::vector<std::string> args;
    std::istringstream in(words);
    for (std::string w; in >> w;)
        args.push_back(w);
    // Filled only once args is complete: the pointers lead into its strings, which a growing
    // vector may move.
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    Flags flags;
    std::string error;
    EXPECT_TRUE(parse_flags(int(argv.size()), argv.data(), flags, error)) << error;
    return flags;
}

// Runs one comparison on real streams and closes both. A small cap lets short tokens take the path
// of tokens too long to hold in memory.
Verdict judge(const std::string &answer, const std::string &team, const std::string &flags,
              size_t cap = token_cap)
{
    std::FILE *a = stream(answer), *t = stream(team);
    Verdict v = compare_tokens(a, t, flags_of(flags), cap);
    std::fclose(a);
    std::fclose(t);
    return v;
}

// Three numbers, and NaN, which parse_number refuses as not finite and which so stays text under a
// tolerance. The last newline matters to the space_change_sensitive rows.
const std::string answer = "Hello World\n3.5 -2 1e-3 NaN\nyes\n";

struct Case {
    const char *team;
    const char *flags;
    bool accepted;
};

const Case cases[] = {
    // White space: any amount and kind, unless space_change_sensitive.
    {"Hello World\n3.5 -2 1e-3 NaN\nyes\n", "", true},
    {"Hello World\n3.5 -2 1e-3 NaN\nyes\n", "space_change_sensitive case_sensitive", true},
    {"Hello World  \n3.5 -2 1e-3 NaN\nyes\n", "", true},
    {"Hello World  \n3.5 -2 1e-3 NaN\nyes\n", "space_change_sensitive", false},
    {"Hello World\n3.5 -2 1e-3 NaN\nyes", "", true},
    {"Hello World\n3.5 -2 1e-3 NaN\nyes", "space_change_sensitive", false},
    {"Hello World\n3.5 -2 1e-3 NaN\nyes\n\n", "space_change_sensitive", false},
    {"Hello World\r\n3.5 -2 1e-3 NaN\r\nyes\r\n", "", true},
    {"Hello World\r\n3.5 -2 1e-3 NaN\r\nyes\r\n", "space_change_sensitive", false},
    {"Hello World 3.5 -2 1e-3 NaN yes", "", true},
    {"\n\n\tHello\nWorld\v3.5\f-2  1e-3\tNaN\n\n\nyes\n\n", "", true},
    {" Hello World\n3.5 -2 1e-3 NaN\nyes\n", "space_change_sensitive", false},
    {"Hello\tWorld\n3.5 -2 1e-3 NaN\nyes\n", "space_change_sensitive", false},
    {"Hello  World\n3.5 -2 1e-3 NaN\nyes\n", "space_change_sensitive", false},
    {"HelloWorld\n3.5 -2 1e-3 NaN\nyes\n", "", false},
    // Letter case: folded unless case_sensitive.
    {"hello WORLD\n3.5 -2 1E-3 nan\nYes\n", "", true},
    {"hello WORLD\n3.5 -2 1e-3 NaN\nyes\n", "case_sensitive", false},
    {"Hello World\n3.5 -2 1E-3 NaN\nyes\n", "case_sensitive", false},
    // Extra and missing tokens.
    {"Hello World\n3.5 -2 1e-3 NaN\nyes no\n", "", false},
    {"Hello World\n3.5 -2 1e-3 NaN\n", "", false},
    {"Hello World\n3.5 1e-3 NaN\nyes\n", "", false},
    {"", "", false},
    {" \n\n", "", false},
    // Numbers without a tolerance are text.
    {"Hello World\n3.50 -2 1e-3 NaN\nyes\n", "", false},
    {"Hello World\n3.5 -2.0 0.001 NaN\nyes\n", "", false},
    // With one, any way of writing the answer's number.
    {"Hello World\n3.50 -2.0 0.001 NaN\nyes\n", "float_tolerance 1e-9", true},
    {"Hello World\n35e-1 -2e0 .001 NaN\nyes\n", "float_tolerance 1e-9", true},
    {"Hello World\n+3.5 -2. 1.0E-3 NaN\nyes\n", "float_absolute_tolerance 0", true},
    {"Hello World\n0x1.cp1 -0x2 0.0010000000 NaN\nyes\n", "float_relative_tolerance 0", true},
    {"Hello World\n3.5000001 -2 1e-3 NaN\nyes\n", "float_tolerance 1e-6", true},
    {"Hello World\n3.50001 -2 1e-3 NaN\nyes\n", "float_tolerance 1e-6", false},
    // The absolute tolerance, the relative one, and either when both are set.
    {"Hello World\n3.59 -2.09 0.05 NaN\nyes\n", "float_absolute_tolerance 0.1", true},
    {"Hello World\n3.61 -2 1e-3 NaN\nyes\n", "float_absolute_tolerance 0.1", false},
    {"Hello World\n3.84 -2.19 0.00109 NaN\nyes\n", "float_relative_tolerance 0.1", true},
    {"Hello World\n3.5 -2 0.0012 NaN\nyes\n", "float_relative_tolerance 0.1", false},
    {"Hello World\n3.86 -2 1e-3 NaN\nyes\n", "float_relative_tolerance 0.1", false},
    {"Hello World\n3.84 -2 0.09 NaN\nyes\n",
     "float_relative_tolerance 0.1 float_absolute_tolerance 0.1", true},
    {"Hello World\n3.5 -2 0.2 NaN\nyes\n",
     "float_relative_tolerance 0.1 float_absolute_tolerance 0.1", false},
    {"Hello World\n3.84 -2 1e-3 NaN\nyes\n", "float_tolerance 0.1", true},
    // A number is due: text, infinities, NaN, a number cut short or overflowing are not.
    {"Hello World\nabc -2 1e-3 NaN\nyes\n", "float_tolerance 1", false},
    {"Hello World\ninf -2 1e-3 NaN\nyes\n", "float_tolerance 1e300", false},
    {"Hello World\nnan -2 1e-3 NaN\nyes\n", "float_tolerance 1", false},
    {"Hello World\n3.5x -2 1e-3 NaN\nyes\n", "float_tolerance 1", false},
    {"Hello World\n3.5e -2 1e-3 NaN\nyes\n", "float_tolerance 1", false},
    {"Hello World\n1e999 -2 1e-3 NaN\nyes\n", "float_tolerance 1e300", false},
    {"Hello World\n3,5 -2 1e-3 NaN\nyes\n", "float_tolerance 1", false},
    // Tokens of the answer that are no numbers stay text under a tolerance.
    {"hello world\n3.5 -2 1e-3 nan\nYES\n", "float_tolerance 1", true},
    {"Hello World\n3.5 -2 1e-3 0\nyes\n", "float_tolerance 1", false},
    {"Hello World\n3.5 -2 1e-3 NaN\nyes\n", "float_tolerance 1 case_sensitive space_change_sensitive", true},
};

TEST(DefaultValidator, TableAgainstOneAnswer)
{
    for (const Case &c : cases) {
        Verdict v = judge(answer, c.team, c.flags);
        EXPECT_EQ(v.accepted, c.accepted) << "team: " << shown(c.team) << " flags: " << c.flags
                                          << " message: " << v.message;
        // A message goes with a rejection and with nothing else.
        EXPECT_EQ(v.message.empty(), v.accepted);
    }
}

TEST(DefaultValidator, NulInsideAToken)
{
    // The explicit lengths keep the NUL, at which a string built from the bare literal would end.
    // The NUL is an ordinary token byte: it makes "yes\0" longer than "yes".
    EXPECT_FALSE(judge("yes\n", std::string("yes\0\n", 5), "").accepted);
    EXPECT_FALSE(judge("ab\n", std::string("a\0b\n", 4), "").accepted);
    // Letters after the NUL are still compared and folded, so the comparison does not stop at it
    // as a C string function would.
    EXPECT_TRUE(judge(std::string("a\0b\n", 4), std::string("A\0B", 3), "").accepted);
}

TEST(DefaultValidator, MessagesNameTheFirstDifference)
{
    struct Message {
        const char *answer, *team, *flags, *message;
    } messages[] = {
        {"a b\nc d\n", "a b\nc e\n", "", "Line 2, token 4: expected \"d\", got \"e\""},
        {"a b\n", "a\n", "", "Line 2, token 2: expected \"b\", got the end of the output"},
        {"a\n", "a\nb c\n", "", "Line 2, token 2: expected the end of the output, got \"b\""},
        {"a\n", "\"\x01\xff\\\n", "",
         "Line 1, token 1: expected \"a\", got \"\\\"\\x01\\xff\\\\\""},
        {"a b\n", "a  b\n", "space_change_sensitive",
         "Line 1, after token 1: unexpected white space \" \""},
        {"a b\n", "a b", "space_change_sensitive",
         "Line 1, after token 2: expected white space \"\\n\", got the end of the output"},
        {"a\r\n", "a\n", "space_change_sensitive",
         "Line 1, after token 1: expected white space \"\\r\", got white space \"\\n\""},
        {" a\n", "a\n", "space_change_sensitive",
         "Line 1, before the first token: expected white space \" \", got no white space"},
        {"1.5\n", "x\n", "float_tolerance 0.1",
         "Line 1, token 1: expected the number \"1.5\", got \"x\""},
        {"1.5\n", "1.7\n", "float_absolute_tolerance 0.1",
         "Line 1, token 1: expected \"1.5\", got \"1.7\", off by 0.2 (tolerance absolute 0.1)"},
    };
    for (const Message &m : messages)
        EXPECT_EQ(judge(m.answer, m.team, m.flags).message, m.message);
    // Far below the cap, so the token is held whole; it is shown() that cuts it to 40 bytes and
    // puts the dots after the closing quote.
    std::string long_token(1000, 'x');
    EXPECT_EQ(judge("a\n", long_token, "").message,
              "Line 1, token 1: expected \"a\", got \"" + std::string(40, 'x') + "\"...");
}

// Near the largest double, the difference of two numbers of opposite signs, and a relative
// tolerance's share of one, pass it: each compares as the exact values do, never as
// infinity against infinity.
TEST(DefaultValidator, TolerancesBeyondTheLargestDouble)
{
    // 1e308 and -1e308 are 2e308 apart, more than a double holds, so close_enough compares halves:
    // 1e308 against 1.9 * 0.5e308 = 0.95e308 fails, against 2.5 * 0.5e308 = 1.25e308 passes. The
    // row with -1e292 overflows too, as that is just over half the gap between the largest
    // doubles. In the last row the share is only about 1, since it scales with the answer and not
    // with the team's number.
    struct Far {
        const char *answer, *team, *flags;
        bool accepted;
    } far[] = {
        {"1e308", "-1e308", "float_relative_tolerance 1.9", false},
        {"1e308", "-1e308", "float_relative_tolerance 2.5", true},
        {"1e308", "-1e308", "float_relative_tolerance 1e300", true},
        {"-1.5e308", "1.5e308", "float_relative_tolerance 1.99", false},
        {"-1.5e308", "1.5e308", "float_relative_tolerance 2.01", true},
        {"1e308", "-1e308", "float_tolerance 1.9", false},
        {"1e308", "-1e308", "float_absolute_tolerance 1.7e308", false},
        {"1e308", "-1e308", "float_relative_tolerance 1.9 float_absolute_tolerance 1e308", false},
        {"1.7976931348623157e308", "-1e292", "float_relative_tolerance 1e-16", false},
        {"1.7976931348623157e308", "1.797693134862315e308", "float_relative_tolerance 1e-15", true},
        {"1e308", "1e307", "float_relative_tolerance 1e300", true},
        {"1e-300", "-1e308", "float_relative_tolerance 1e300", false},
    };
    for (const Far &f : far) {
        Verdict v = judge(f.answer, f.team, f.flags);
        EXPECT_EQ(v.accepted, f.accepted) << f.answer << " " << f.team << " " << f.flags;
    }
    // The difference is taken in long double for the message, so it reads 2e+308 and not inf.
    EXPECT_EQ(judge("1e308", "-1e308", "float_relative_tolerance 1.9").message,
              "Line 1, token 1: expected \"1e308\", got \"-1e308\", off by 2e+308 (tolerance "
              "relative 1.9)");
}

// Tokens longer than the cap compare in full, as text; with the default cap, tokens of
// megabytes.
TEST(DefaultValidator, TokensLongerThanTheCap)
{
    // With a cap of 4, "abcd" is held and "efgh" is compared straight from the streams. The 1.5
    // after it shows that both streams are left at the end of the long token.
    EXPECT_TRUE(judge("abcdefgh 1.5", "ABCDEFGH 1.5", "", 4).accepted);
    // The first four bytes agree in these three, so only the loop over the rest can find the
    // changed, missing or extra byte.
    EXPECT_FALSE(judge("abcdefgh", "abcdefgX", "", 4).accepted);
    EXPECT_FALSE(judge("abcdefgh", "abcdefg", "", 4).accepted);
    EXPECT_FALSE(judge("abcdefgh", "abcdefghi", "", 4).accepted);
    // "abcd" fills the cap exactly and is still whole, while "abcde" is cut, so the pair is told
    // apart before any further byte is read.
    EXPECT_FALSE(judge("abcd", "abcde", "", 4).accepted);
    EXPECT_FALSE(judge("abcde", "abcd", "", 4).accepted);
    // Seven bytes are over the cap, so the answer is text here and passes only because the
    // spelling is the same.
    EXPECT_TRUE(judge("1.50000", "1.50000", "float_tolerance 1", 4).accepted);
    // Now the answer is a number but the team token is too long to be one, so equal values do not
    // help. "1.50" below has exactly four bytes and still counts.
    EXPECT_FALSE(judge("1.5", "1.50000", "float_tolerance 1", 4).accepted);
    EXPECT_TRUE(judge("1.5", "1.50", "float_tolerance 1", 4).accepted);

    // Three caps and 7 bytes, so the token also ends away from a multiple of the cap.
    std::string big(3 * token_cap + 7, '7');
    EXPECT_TRUE(judge(big + "\n", big, "").accepted);
    std::string other = big;
    // The only difference is in the last byte, which is found only by reading the whole token.
    other.back() = '8';
    EXPECT_FALSE(judge(big, other, "").accepted);
    EXPECT_FALSE(judge(big, big + "7", "").accepted);
    // Even under a tolerance a token this long is compared as text, where one more digit is a
    // difference.
    EXPECT_FALSE(judge(big + "7", big, "float_tolerance 1").accepted);
}

TEST(DefaultValidator, FlagsAndTheirErrors)
{
    // An unknown flag, a missing tolerance, and tolerances that are no number, negative or not
    // finite. In the last row the valid pair is consumed first, so the word after it is judged as
    // a flag.
    struct Bad {
        std::vector<const char *> args;
    } bad[] = {{{"case_insensitive"}},
               {{"float_tolerance"}},
               {{"float_tolerance", "x"}},
               {{"float_tolerance", "-1"}},
               {{"float_absolute_tolerance", "inf"}},
               {{"float_relative_tolerance", "nan"}},
               {{"float_tolerance", "1e-6", "extra"}}};
    for (Bad &b : bad) {
        Flags flags;
        std::string error;
        std::vector<char *> argv;
        // parse_flags takes char ** but only reads the strings, so casting away const on literals
        // does no harm.
        for (const char *a : b.args)
            argv.push_back(const_cast<char *>(a));
        EXPECT_FALSE(parse_flags(int(argv.size()), argv.data(), flags, error)) << b.args[0];
        EXPECT_FALSE(error.empty());
    }
    // float_tolerance sets both tolerances, then the second flag replaces the absolute one alone.
    Flags f = flags_of("float_tolerance 1e-6 float_absolute_tolerance 0.5");
    EXPECT_EQ(f.absolute_tolerance, 0.5);
    EXPECT_EQ(f.relative_tolerance, 1e-6);
    // Without a tolerance flag both stay at -1, which numeric() takes as none.
    EXPECT_FALSE(flags_of("case_sensitive space_change_sensitive").numeric());
}

TEST(DefaultValidator, Numbers)
{
    // Underflow and overflow differ: 1e-400 reads as 0 and is a number, 1e400 reads as infinity
    // and is not. "1e" and "1.5.2" fail because strtod stops before their end. "-0" may be listed
    // as 0, since the two compare equal.
    struct Number {
        const char *token;
        bool number;
        double value;
    } numbers[] = {{"0", true, 0},        {"-0", true, 0},        {"+1.0", true, 1},
                   {".5", true, 0.5},     {"5.", true, 5},        {"1e-3", true, 1e-3},
                   {"1E+3", true, 1e3},   {"0x10", true, 16},     {"0x1p-2", true, 0.25},
                   {"1e-400", true, 0},   {"", false, 0},         {".", false, 0},
                   {"-", false, 0},       {"1e", false, 0},       {"1.5.2", false, 0},
                   {"inf", false, 0},     {"-Infinity", false, 0}, {"nan", false, 0},
                   {"nan(1)", false, 0},  {"1e400", false, 0},    {"1,5", false, 0}};
    for (const Number &n : numbers) {
        // No row expects -1, so a value that parse_number failed to store would show. For a
        // refused token the value is not looked at.
        double v = -1;
        EXPECT_EQ(parse_number(n.token, v), n.number) << n.token;
        if (n.number) {
            EXPECT_EQ(v, n.value) << n.token;
        }
    }
}

// The model: both streams whole in memory, split into white space runs and tokens.
struct Split {
    std::vector<std::string> spaces, tokens; // spaces[i] before tokens[i]; one more at the end
};

// Takes white space and tokens in turn: "a  b\n" gives the runs "", "  " and "\n" around the
// tokens "a" and "b". Empty text gives one empty run and no token.
Split split(const std::string &s)
{
    Split out;
    size_t i = 0;
    for (;;) {
        size_t j = i;
        while (j < s.size() && is_space(s[j]))
            j++;
        // Stored before the test for the end, even when empty, which is what keeps spaces one
        // longer than tokens.
        out.spaces.push_back(s.substr(i, j - i));
        if (j == s.size())
            return out;
        i = j;
        while (j < s.size() && !is_space(s[j]))
            j++;
        out.tokens.push_back(s.substr(i, j - i));
        i = j;
    }
}

// Gives the verdict only, so its checks may come in another order than those of compare_tokens,
// which has to find the first difference. It subtracts without halving, which is enough for the
// small numbers of the random test.
bool model(const std::string &answer, const std::string &team, const Flags &f, size_t cap)
{
    Split a = split(answer), t = split(team);
    if (a.tokens.size() != t.tokens.size())
        return false;
    if (f.space_change_sensitive && a.spaces != t.spaces)
        return false;
    for (size_t i = 0; i < a.tokens.size(); i++) {
        const std::string &x = a.tokens[i], &y = t.tokens[i];
        double vx, vy;
        // A size above the cap stands for a token that read_token would have cut, and such a token
        // is never a number.
        if (f.numeric() && x.size() <= cap && parse_number(x, vx)) {
            if (y.size() > cap || !parse_number(y, vy))
                return false;
            // An unset tolerance is -1, so its side fails, except that the relative one holds when
            // vx and the difference are both 0, where the absolute one holds as well.
            double d = std::fabs(vx - vy);
            if (!(d <= f.absolute_tolerance || d <= f.relative_tolerance * std::fabs(vx)))
                return false;
        } else {
            std::string fx = x, fy = y;
            if (!f.case_sensitive) {
                for (std::string *s : {&fx, &fy})
                    for (char &c : *s)
                        c = char(std::tolower(static_cast<unsigned char>(c)));
            }
            if (fx != fy)
                return false;
        }
    }
    return true;
}

TEST(DefaultValidator, RandomStreamsAgainstAModel)
{
    // Many spellings of the same few numbers, so that text and value comparison disagree often.
    // 1.0000001 is 1e-7 from 1, inside the tolerance of 1e-6. With a cap of 3, "1.0" is still a
    // number and "5e-1" is text.
    const char *tokens[] = {"a",   "A",   "ab",    "aB",  "1",       "1.0",      "1e0",
                            "+1",  ".5",  "0.5",   "5e-1", "-0",     "0",        "0x1p-1",
                            "inf", "NaN", "abcdefg", "ABCDEFG", "1.0000001", "123456789"};
    // None is empty, since an empty run between two tokens would join them into one.
    const char *spaces[] = {" ", "  ", "\n", "\r\n", "\t", "\n\n"};
    const char *flag_sets[] = {"",
                               "case_sensitive",
                               "space_change_sensitive",
                               "float_absolute_tolerance 1e-6",
                               "float_relative_tolerance 0.1 case_sensitive",
                               "float_tolerance 1e-3 space_change_sensitive"};
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 rng(2024);
    auto pick = [&](auto &pool) { return std::string(pool[rng() % std::size(pool)]); };
    int accepted = 0;
    for (int round = 0; round < 20000; round++) {
        int n = rng() % 6;
        std::vector<std::string> ta, sa;
        for (int i = 0; i <= n; i++) {
            // For n tokens there are n + 1 runs; the first and last are left empty about half the
            // time, those between never.
            sa.push_back(i == 0 || i == n ? (rng() % 2 ? pick(spaces) : "") : pick(spaces));
            if (i < n)
                ta.push_back(pick(tokens));
        }
        // The team output starts as a copy and is changed with small odds, since two independent
        // streams would hardly ever agree. A replacement may pick the same piece again.
        std::vector<std::string> tt = ta, st = sa;
        for (std::string &t : tt)
            if (rng() % 8 == 0)
                t = pick(tokens);
        for (std::string &s : st)
            if (rng() % 8 == 0 && !s.empty())
                s = pick(spaces);
        // Token and run are added or removed together, so st stays one longer than tt. If the old
        // last run is empty, the added token joins the one before it; that is a valid case too,
        // because the model splits the finished text and not these pieces.
        if (rng() % 10 == 0)
            tt.push_back(pick(tokens)), st.push_back(pick(spaces));
        if (rng() % 10 == 0 && !tt.empty())
            tt.pop_back(), st.pop_back();
        std::string answer, team;
        for (size_t i = 0; i < ta.size(); i++)
            answer += sa[i] + ta[i];
        answer += sa.back();
        for (size_t i = 0; i < tt.size(); i++)
            team += st[i] + tt[i];
        team += st.back();
        std::string flags = pick(flag_sets);
        // Half the rounds use a cap of 3, which sends the longer tokens of the pool through the
        // cut path.
        size_t cap = rng() % 2 ? 3 : token_cap;
        bool expected = model(answer, team, flags_of(flags), cap);
        Verdict v = judge(answer, team, flags, cap);
        // Stops at the first disagreement, as one round is enough to show it.
        ASSERT_EQ(v.accepted, expected) << "answer " << shown(answer) << " team " << shown(team)
                                        << " flags " << flags << " cap " << cap;
        accepted += expected;
    }
    // Guards the mix itself: of 20000 rounds, more than 15 percent must be accepted and more than
    // 15 percent rejected, or the agreement would say little about one of the verdicts.
    EXPECT_GT(accepted, 3000);
    EXPECT_LT(accepted, 17000);
}

} // namespace
