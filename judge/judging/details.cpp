#include "details.h"

#include "feedback.h"
#include "files.h"
#include "text.h"

#include <algorithm>

namespace judge {

namespace {

// The first line where two files differ, as -v shows it.
std::string first_difference(const std::string &answer, const std::string &expected,
                             const std::string &whose)
{
    std::string a = read_file(answer, 8 << 20), e = read_file(expected, 8 << 20);
    size_t line = 1, start = 0, i = 0;
    for (; i < a.size() && i < e.size() && a[i] == e[i]; i++)
        if (a[i] == '\n') {
            line++;
            start = i + 1;
        }
    if (i == a.size() && i == e.size())
        return "";
    auto line_of = [&](const std::string &text) {
        size_t end = text.find('\n', start);
        return visible(text.substr(std::min(start, text.size()),
                                   end == std::string::npos ? std::string::npos : end - start),
                       200);
    };
    return "    first difference, line " + std::to_string(line) + ":\n      answer: " + line_of(a) +
           "\n      " + whose + ": " + line_of(e) + "\n";
}

} // namespace

std::string details(const Outcome &out, const Test &test, bool interactive)
{
    std::string text = out.details;
    std::string err = read_file(out.dir + "/stderr", 1 << 20);
    if (!err.empty()) {
        text += "    standard error (last lines):\n" + indented(last_lines(err, 5), "      ", 200);
    }
    if (out.verdict.kind != Kind::rejected)
        return text;
    std::string message = judge_message(out.dir);
    if (!message.empty())
        text += "    validator: " + message + "\n";
    if (interactive)
        return text;
    std::string canonical = out.dir + "/feedback/canonical.txt";
    bool has_canonical = is_regular(canonical);
    return text + first_difference(out.dir + "/answer", has_canonical ? canonical : test.answer,
                                   has_canonical ? "canonical" : "judges");
}

} // namespace judge
