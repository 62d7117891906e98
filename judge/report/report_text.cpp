#include "report_text.h"

#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace judge {

namespace {

// What printf would print.
__attribute__((format(printf, 1, 2))) std::string printed(const char *format, ...)
{
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(n > 0 ? (size_t)n : 0, '\0');
    if (n > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

// A scoring problem's summary gives the score.
std::string score_text(const Result &result, bool scoring)
{
    return scoring ? ", score " + number(result.score) : "";
}

} // namespace

std::string row_text(const Test &test, const Outcome &out, const Colours &colours, bool kept)
{
    const char *colour = out.verdict.kind == Kind::correct ? colours.green : colours.red;
    std::string text = printed("%-24s %s%-34s%s %6s s %8s MiB\n", visible(test.name).c_str(), colour,
                               out.verdict.text.c_str(), colours.plain, seconds(out.cpu_ms).c_str(),
                               mebibytes(out.peak_bytes).c_str()) +
                       out.details;
    if (kept)
        text += printed("    kept: %s/ (run/: the run directory's files; answer; stderr; feedback/)\n",
                        visible(out.dir).c_str());
    return text;
}

std::string compile_error_text(const std::string &name, const std::string &log)
{
    return name + ": COMPILE ERROR\n" + indented(first_lines(log, 10), "    ");
}

std::string solution_summary(const std::string &name, const Result &whole, bool scoring,
                             const Colours &colours)
{
    const char *colour = whole.verdict.kind == Kind::correct ? colours.green : colours.red;
    return printed("%s: %s%s%s (largest time %s s%s)\n", name.c_str(), colour,
                   whole.verdict.text.c_str(), colours.plain, seconds(whole.cpu_ms).c_str(),
                   score_text(whole, scoring).c_str());
}

std::string submission_summary(const std::string &name, const Held &held, bool stop,
                               bool scoring, const Colours &colours)
{
    return printed("%s: %s (largest time %s s%s): %s%s%s\n", name.c_str(),
                   held.whole.verdict.text.c_str(), seconds(held.whole.cpu_ms).c_str(),
                   score_text(held.whole, scoring).c_str(), held.ok ? colours.green : colours.red,
                   held.ok ? "as expected"
                   : stop  ? ("FAILED: expected " + held.expected).c_str()
                           : ("FAILED: " + visible(held.expected)).c_str(),
                   colours.plain);
}

// The cases go from the least judged to the most: a skip has nothing to explain, a compile error
// has only the compiler's output, and only then is there a test to look for.
std::string failure_details(const SolutionResult &s)
{
    if (!s.skipped.empty())
        return "";
    if (s.kind == Kind::compile_error)
        return "    compiler output (first lines):\n" + indented(first_lines(s.compile_log, 10), "      ");
    int at = deciding_test(s);
    if (at < 0)
        return "";
    const TestResult &t = s.tests[(size_t)at];
    std::string text = "    " + std::string(t.kind == Kind::correct ? "slowest test " : "deciding test ") +
                       visible(t.name) + ": " + t.verdict + ", " + seconds(t.cpu_ms) + " s\n";
    // A message that merely repeats the verdict is left out, since the line above has just shown
    // it.
    if (!t.message.empty() && t.message != t.verdict)
        text += "    validator: " + t.message + "\n";
    if (!t.stderr_head.empty())
        text += "    standard error (first lines):\n" + indented(t.stderr_head, "      ");
    return text;
}

std::string inferred_limit_line(const TimeLimit &t)
{
    std::string who = t.slowest_solution.empty()
                          ? ""
                          : " (" + visible(t.slowest_solution) + " on " + visible(t.slowest_test) + ")";
    if (t.resolution == 0)
        return "judge: slowest accepted run " + seconds(t.slowest_ms) + " s" + who + "; time limit " +
               number(t.seconds) + " s (" + number(t.multiplier) +
               " times, rounded up); time limit exceeded submissions checked at " +
               number(t.tle_seconds) + " s" + t.interpreters + "\n";
    return "judge: slowest run of the submissions that set the time limit " + seconds(t.slowest_ms) + " s" +
           who + "; time limit " + number(t.seconds) + " s (" + number(t.multiplier) +
           " times, rounded up to a multiple of " + number(t.resolution) +
           " s); submissions that must exceed it checked at " + number(t.tle_seconds) + " s" +
           t.interpreters + "\n";
}

std::string margin_line(const SolutionResult &s, const TimeLimit &t)
{
    if (!s.skipped.empty() || s.tests.empty())
        return "";
    if (s.directory == "accepted" && s.kind == Kind::correct) {
        const TestResult &slowest = s.tests[(size_t)deciding_test(s)];
        long long percent = std::llround(100.0 * (double)slowest.cpu_ms / (t.seconds * 1000));
        return "    slowest test " + visible(slowest.name) + ": " + seconds(slowest.cpu_ms) + " s of the " +
               number(t.seconds) + " s limit (" + std::to_string(percent) + "%)\n";
    }
    if (s.directory == "time_limit_exceeded") {
        long long slowest = -1;
        for (const TestResult &r : s.tests)
            if (r.within_margin)
                slowest = std::max(slowest, r.cpu_ms);
        if (slowest >= 0)
            return "    within the margin: " + seconds(slowest) + " s of " + number(t.tle_seconds) +
                   " s (a run past the " + number(t.seconds) + " s limit that finished)\n";
    }
    return "";
}

std::string convention_hint(const SolutionResult &s, const std::string &base, bool stdio, bool asked)
{
    bool ran = false;
    for (const TestResult &t : s.tests) {
        if (!t.ran)
            continue;
        bool by_itself = t.kind == Kind::correct || t.kind == Kind::rejected ||
                         t.kind == Kind::run_error || t.kind == Kind::no_answer;
        if (!t.silent || !by_itself)
            return "";
        ran = true;
    }
    if (!ran || s.kind == Kind::correct)
        return "";
    std::string in = visible(base) + ".in", out = visible(base) + ".out";
    if (stdio)
        return "    hint: no run read its standard input nor wrote on its standard output: " +
               std::string(asked ? "--stdio asks for standard input and output"
                                 : "standard input and output are judge's default") +
               "; for a solution of the file convention (" + in + " and " + out +
               " in its working directory), give --file-convention" + (asked ? " in place of --stdio" : "") +
               "\n";
    return "    hint: no run read " + in + " nor wrote " + out + ": " +
           (asked ? "--file-convention" : "the package's judge.yaml") +
           " asks for the file convention, and under it standard input is empty; for a solution of "
           "standard input and output, " +
           (asked ? "leave out --file-convention" : "give --stdio") + "\n";
}

} // namespace judge
