#include "write_limit.h"

#include "fault.h"
#include "files.h"
#include "text.h"

#include <cstdio>
#include <vector>

namespace judge {

namespace {

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

size_t indent_of(const std::string &line)
{
    return line.find_first_not_of(' ');
}

bool is_key(const std::string &line, const std::string &key)
{
    size_t at = indent_of(line);
    // The colon is part of the comparison, so "time_limits: 3" is not taken for time_limit, and a
    // line shorter than the key compares unequal.
    return at != std::string::npos && line.compare(at, key.size() + 1, key + ":") == 0;
}

} // namespace

std::string with_time_limit(const std::string &yaml, const std::string &value)
{
    std::vector<std::string> lines = lines_of(yaml);
    size_t limits = 0;
    while (limits < lines.size() && !(indent_of(lines[limits]) == 0 && is_key(lines[limits], "limits")))
        limits++;
    std::string out;
    if (limits == lines.size()) {
        out = yaml;
        if (!out.empty() && out.back() != '\n')
            out += "\n";
        return out + "limits:\n  time_limit: " + value + "\n";
    }
    // Seven characters are "limits:", which is_key found at column 0. "limits:  # note" passes as
    // a block; "limits: {time_limit: 2}" does not.
    std::string rest = lines[limits].substr(7);
    size_t after = rest.find_first_not_of(' ');
    if (after != std::string::npos && rest[after] != '#')
        return ""; // limits: {...}
    size_t indent = 0, found = std::string::npos; // the time_limit line below limits
    for (size_t i = limits + 1; i < lines.size(); i++) {
        size_t at = indent_of(lines[i]);
        if (at == std::string::npos || lines[i][at] == '#')
            continue;
        if (at == 0)
            break;
        // The first key below limits fixes the block's indent, so a time_limit nested deeper,
        // under another key, is not matched.
        if (indent == 0)
            indent = at;
        if (at == indent && is_key(lines[i], "time_limit"))
            found = i;
    }
    if (indent == 0)
        indent = 2;
    for (size_t i = 0; i < lines.size(); i++) {
        if (i == found) {
            out += std::string(indent, ' ') + "time_limit: " + value + "\n";
            continue;
        }
        out += lines[i] + "\n";
        if (i == limits && found == std::string::npos)
            out += std::string(indent, ' ') + "time_limit: " + value + "\n";
    }
    return out;
}

std::string write_time_limit(const Package &package, double seconds)
{
    std::string value = number(seconds);
    if (package.words->version == Version::legacy) {
        write_text_file(package.dir + "/.timelimit", value + "\n");
        return package.dir + "/.timelimit";
    }
    std::string path = package.dir + "/problem.yaml";
    std::string yaml = with_time_limit(read_file(path), value);
    if (yaml.empty())
        fault(path + ": limits is a map in flow style: write time_limit: " + value + " in it by hand");
    write_text_file(path, yaml);
    return path;
}

} // namespace judge
