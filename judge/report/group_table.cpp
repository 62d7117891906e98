#include "group_table.h"

#include "text.h"

#include <algorithm>

namespace judge {

namespace {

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

std::string group_table(const Results &r)
{
    std::vector<std::string> groups = groups_of(r);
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
            GroupCell c = group_cell(s, g);
            if (c.largest_ms >= 0)
                cell = verdict_code(c.kind) + " " + seconds(c.largest_ms);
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
