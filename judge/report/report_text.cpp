#include "report_text.h"

#include "text.h"

#include <algorithm>
#include <cmath>

namespace judge {

namespace {

std::string limit_text(double seconds)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", seconds);
    return buf;
}

// Columns on a terminal: a UTF-8 character's continuation bytes take none.
size_t width(const std::string &text)
{
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string padded(const std::string &text, size_t columns)
{
    return text + std::string(columns - std::min(columns, width(text)), ' ');
}

} // namespace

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
               limit_text(t.seconds) + " s (" + limit_text(t.multiplier) +
               " times, rounded up); time limit exceeded submissions checked at " +
               limit_text(t.tle_seconds) + " s" + t.interpreters + "\n";
    return "judge: slowest run of the submissions that set the time limit " + seconds(t.slowest_ms) + " s" +
           who + "; time limit " + limit_text(t.seconds) + " s (" + limit_text(t.multiplier) +
           " times, rounded up to a multiple of " + limit_text(t.resolution) +
           " s); submissions that must exceed it checked at " + limit_text(t.tle_seconds) + " s" +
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
               limit_text(t.seconds) + " s limit (" + std::to_string(percent) + "%)\n";
    }
    if (s.directory == "time_limit_exceeded") {
        long long slowest = -1;
        for (const TestResult &r : s.tests)
            if (r.within_margin)
                slowest = std::max(slowest, r.cpu_ms);
        if (slowest >= 0)
            return "    within the margin: " + seconds(slowest) + " s of " + limit_text(t.tle_seconds) +
                   " s (a run past the " + limit_text(t.seconds) + " s limit that finished)\n";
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

std::string group_table(const Results &r)
{
    std::vector<std::string> groups;
    for (const SolutionResult &s : r.solutions)
        for (const std::string &g : groups_of(s.tests))
            if (std::find(groups.begin(), groups.end(), g) == groups.end())
                groups.push_back(g);
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"submission"});
    for (const std::string &g : groups)
        rows[0].push_back(visible(g));
    for (const SolutionResult &s : r.solutions) {
        std::vector<std::string> row = {visible(s.name)};
        for (const std::string &g : groups) {
            std::string cell = s.skipped.empty() ? "-" : "skipped";
            if (s.kind == Kind::compile_error)
                cell = "CE";
            Kind kind = Kind::correct;
            long long largest = -1;
            for (const TestResult &t : s.tests)
                if (t.group == g && t.ran) {
                    if (kind == Kind::correct)
                        kind = t.kind;
                    largest = std::max(largest, t.cpu_ms);
                }
            if (largest >= 0)
                cell = verdict_code(kind) + " " + seconds(largest);
            row.push_back(cell);
        }
        rows.push_back(row);
    }
    std::vector<size_t> widths(groups.size() + 1, 0);
    for (const auto &row : rows)
        for (size_t c = 0; c < row.size(); c++)
            widths[c] = std::max(widths[c], width(row[c]));
    std::string out;
    for (const auto &row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); c++)
            line += (c ? "  " : "") + padded(row[c], widths[c]);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}

} // namespace judge
