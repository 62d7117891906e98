#include "compare.h"

#include "number.h"
#include "reader.h"
#include "shown.h"

#include <cmath>

namespace {

struct Token {
    std::string text; // its first `cap` bytes
    bool whole;       // it holds no more
    long line;        // where it starts
};

bool token_ends(const Reader &r) { return r.peek() == EOF || is_space(r.peek()); }

// Reads the token that starts at r's next byte: its first `cap` bytes, the rest left in r.
void read_token(Reader &r, size_t cap, Token &t)
{
    t.text.clear();
    t.line = r.line;
    while (!token_ends(r) && t.text.size() < cap)
        t.text += static_cast<char>(r.get());
    t.whole = token_ends(r);
}

int fold(int c, bool case_sensitive)
{
    return !case_sensitive && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

bool same_text(const std::string &x, const std::string &y, bool case_sensitive)
{
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); i++)
        if (fold(static_cast<unsigned char>(x[i]), case_sensitive) !=
            fold(static_cast<unsigned char>(y[i]), case_sensitive))
            return false;
    return true;
}

// Whether two tokens read by read_token are the same text; the rest of two cut tokens is
// compared as it is read from both streams.
bool same_token(const Token &x, const Token &y, Reader &rx, Reader &ry, bool case_sensitive)
{
    if (x.whole != y.whole || !same_text(x.text, y.text, case_sensitive))
        return false;
    while (!x.whole) {
        if (token_ends(rx) || token_ends(ry))
            return token_ends(rx) && token_ends(ry);
        if (fold(rx.get(), case_sensitive) != fold(ry.get(), case_sensitive))
            return false;
    }
    return true;
}

// |expected - got| <= E_abs or <= E_rel * |expected|, as the exact values compare. Both
// sides are halved, which is exact for numbers this large, where the difference of two
// finite doubles overflows (they are of opposite signs and near the largest double);
// a tolerance's share that overflows is more than any finite difference, as it should be.
bool close_enough(double expected, double got, const Flags &flags)
{
    double d = std::fabs(expected - got), scale = 1;
    if (!std::isfinite(d)) {
        d = std::fabs(expected / 2 - got / 2);
        scale = 0.5;
    }
    return d <= flags.absolute_tolerance * scale ||
           d <= flags.relative_tolerance * (std::fabs(expected) * scale);
}

// The difference shown in a rejection, beyond the largest double too.
std::string difference_text(double expected, double got)
{
    char text[40];
    std::snprintf(text, sizeof text, "%Lg", std::fabs((long double)expected - (long double)got));
    return text;
}

std::string shown_token(const Token &t) { return shown(t.text, !t.whole); }

std::string shown_byte(int c)
{
    return c == EOF ? "the end of the output" : "white space " + shown(std::string(1, char(c)));
}

std::string tolerances(const Flags &flags)
{
    char text[80] = "";
    if (flags.absolute_tolerance >= 0 && flags.relative_tolerance >= 0)
        std::snprintf(text, sizeof text, "absolute %g or relative %g", flags.absolute_tolerance,
                      flags.relative_tolerance);
    else if (flags.absolute_tolerance >= 0)
        std::snprintf(text, sizeof text, "absolute %g", flags.absolute_tolerance);
    else
        std::snprintf(text, sizeof text, "relative %g", flags.relative_tolerance);
    return text;
}

// "Line L, token K: WHAT", or "Line L, after token K: WHAT" for the white space after it.
Verdict reject(long line, long token, bool after, const std::string &what)
{
    std::string where = "Line " + std::to_string(line) + ", ";
    if (after && token == 0)
        where += "before the first token: ";
    else
        where += std::string(after ? "after " : "") + "token " + std::to_string(token) + ": ";
    return {false, where + what};
}

} // namespace

Verdict compare_tokens(std::FILE *answer, std::FILE *team, const Flags &flags, size_t cap)
{
    Reader a(answer), t(team);
    Token expected, got;
    long count = 0; // the tokens of the answer read so far
    for (;;) {
        while (is_space(a.peek())) {
            int c = a.get();
            if (!flags.space_change_sensitive)
                continue;
            long line = t.line;
            int d = t.peek();
            if (d != c)
                return reject(line, count, true,
                              "expected " + shown_byte(c) + ", got " +
                                  (is_space(d) || d == EOF ? shown_byte(d) : "no white space"));
            t.get();
        }
        while (is_space(t.peek())) {
            if (flags.space_change_sensitive)
                return reject(t.line, count, true, "unexpected " + shown_byte(t.peek()));
            t.get();
        }
        if (a.peek() == EOF)
            break;
        read_token(a, cap, expected);
        count++;
        if (t.peek() == EOF)
            return reject(t.line, count, false,
                          "expected " + shown_token(expected) + ", got the end of the output");
        read_token(t, cap, got);
        double x, y;
        if (flags.numeric() && expected.whole && parse_number(expected.text, x)) {
            if (!got.whole || !parse_number(got.text, y))
                return reject(got.line, count, false,
                              "expected the number " + shown_token(expected) + ", got " +
                                  shown_token(got));
            if (!close_enough(x, y, flags)) {
                return reject(got.line, count, false,
                              "expected " + shown_token(expected) + ", got " + shown_token(got) +
                                  ", off by " + difference_text(x, y) + " (tolerance " +
                                  tolerances(flags) +
                                  ")");
            }
        } else if (!same_token(expected, got, a, t, flags.case_sensitive))
            return reject(got.line, count, false,
                          "expected " + shown_token(expected) + ", got " + shown_token(got));
    }
    if (t.peek() != EOF) {
        read_token(t, cap, got);
        return reject(got.line, count + 1, false,
                      "expected the end of the output, got " + shown_token(got));
    }
    return {true, ""};
}
