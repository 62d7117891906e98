#include "report_html.h"

#include "report_text.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace judge {

namespace {

// The class names here are the ones that bar, cell, details and results_html write into their
// tags, so a rename has to be made in both places.
const char style[] = R"(
body { font-family: sans-serif; margin: 2em; color: #222; }
h1 { font-size: 1.4em; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #ccc; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }
th { background: #f0f0f0; }
td.ok { background: #dff3df; }
td.bad { background: #f8d8d8; }
td.none { color: #888; }
.bar { width: 8em; height: 0.5em; background: #e8e8e8; margin-top: 0.2em; }
.bar span { display: block; height: 100%; background: #4a7fd0; }
.bar span.over { background: #d04a4a; }
pre { background: #f6f6f6; padding: 0.5em; white-space: pre-wrap; }
)";

// Text safe inside an element or a quoted attribute; visible() has already made control
// bytes printable where the text came from a solution.
std::string escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// visible runs first and escaped last, so that whatever visible puts in place of a control byte is
// escaped too.
std::string shown(const std::string &text)
{
    return escaped(visible(text));
}

// A time as a bar against the limit; a time past it fills the bar, in red.
std::string bar(long long ms, double limit_seconds)
{
    // A limit of zero or less gives an empty bar instead of a division by zero. Against 2 s, 500
    // ms is a share of 0.25 and a width of 25%; 3000 ms is 1.5, drawn at 100% with the class over.
    double share = limit_seconds > 0 ? (double)ms / (limit_seconds * 1000) : 0;
    long long percent = std::llround(std::min(1.0, share) * 100);
    return "<div class=\"bar\" title=\"" + seconds(ms) + " s of " + seconds(std::llround(limit_seconds * 1000)) +
           " s\"><span" + (share > 1 ? " class=\"over\"" : "") + " style=\"width:" +
           std::to_string(percent) + "%\"></span></div>";
}

std::string cell(const SolutionResult &s, const std::string &group, double limit)
{
    if (!s.skipped.empty())
        return "<td class=\"none\">skipped</td>";
    if (s.kind == Kind::compile_error)
        return "<td class=\"bad\">CE</td>";
    GroupCell c = group_cell(s, group);
    if (c.largest_ms < 0)
        return "<td class=\"none\">-</td>";
    return std::string("<td class=\"") + (c.kind == Kind::correct ? "ok" : "bad") + "\">" +
           verdict_code(c.kind) + " " + seconds(c.largest_ms) + " s" + bar(c.largest_ms, limit) +
           "</td>";
}

std::string derivation(const TimeLimit &t)
{
    std::string text = "<p>Time limit <b>" + number(t.seconds) + " s</b>, ";
    if (t.source == "inferred")
        return text + "set by the accepted submissions:</p><pre>" + escaped(inferred_limit_line(t)) + "</pre>";
    if (t.source == "-t")
        return text + "given on the command line (-t).</p>";
    if (t.source == ".timelimit")
        return text + "the package's .timelimit.</p>";
    return text + "judge's default for solutions given.</p>";
}

std::string details(const SolutionResult &s, double limit)
{
    std::string text = "<h3>" + shown(s.name) + ": " + escaped(s.verdict) + "</h3>";
    if (!s.expected.empty())
        text += "<p>expected " + escaped(s.expected) + "</p>";
    // May describe a passing solution as well: one that was expected to fail but got every test
    // right has its slowest test named here.
    std::string why = failure_details(s);
    if (!why.empty())
        text += "<pre>" + escaped(why) + "</pre>";
    // A compile error leaves no tests, so the section ends with the compiler's output and no empty
    // table is written.
    if (s.tests.empty())
        return text;
    text += "<table><tr><th>test</th><th>verdict</th><th>CPU time</th><th>wall time</th><th>memory</th></tr>";
    for (const TestResult &t : s.tests) {
        if (!t.ran) {
            // The one cell spans the four columns after the name, which keeps the row as wide as
            // the header; changing the columns means changing this number.
            text += "<tr><td>" + shown(t.name) + "</td><td class=\"none\" colspan=\"4\">not run</td></tr>";
            continue;
        }
        text += "<tr><td>" + shown(t.name) + "</td><td class=\"" + (t.kind == Kind::correct ? "ok" : "bad") +
                "\">" + escaped(t.verdict) + "</td><td>" + seconds(t.cpu_ms) + " s" + bar(t.cpu_ms, limit) +
                "</td><td>" + seconds(t.wall_ms) + " s</td><td>" + mebibytes(t.peak_bytes) + " MiB</td></tr>";
    }
    return text + "</table>";
}

} // namespace

std::string results_html(const Results &r)
{
    std::vector<std::string> groups = groups_of(r);
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>judge: " +
                       shown(r.problem) + "</title><style>" + style + "</style></head><body>\n";
    page += "<h1>judge: " + shown(r.problem) + "</h1>\n" + derivation(r.time) + "\n";
    page += "<p>Memory " + std::to_string(r.memory_mb) + " MiB, output " + std::to_string(r.output_mb) + " MiB.";
    if (r.submissions_mode)
        page += " " + std::to_string(r.passed) + " passed, " + std::to_string(r.failed) + " failed, " +
                std::to_string(r.skipped) + " skipped.";
    page += "</p>\n<table id=\"results\"><tr><th>submission</th><th>verdict</th><th>expected</th>";
    for (const std::string &g : groups)
        page += "<th>" + shown(g) + "</th>";
    page += "</tr>\n";
    for (const SolutionResult &s : r.solutions) {
        double limit = s.directory == "time_limit_exceeded" ? r.time.tle_seconds : r.time.seconds;
        std::string verdict = s.skipped.empty() ? escaped(s.verdict) : "skipped: " + escaped(s.skipped);
        page += "<tr class=\"submission\"><td>" + shown(s.name) + "</td><td class=\"" +
                (!s.skipped.empty() ? "none" : s.as_expected ? "ok" : "bad") + "\">" + verdict + "</td><td>" +
                escaped(s.expected) + "</td>";
        for (const std::string &g : groups)
            page += cell(s, g, limit);
        page += "</tr>\n";
    }
    page += "</table>\n";
    bool any = false;
    for (const SolutionResult &s : r.solutions)
        if (s.skipped.empty() && !s.as_expected) {
            page += std::string(any ? "" : "<h2>Not as expected</h2>\n") + details(s, r.time.seconds) + "\n";
            any = true;
        }
    return page + "</body></html>\n";
}

} // namespace judge
