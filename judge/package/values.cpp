#include "values.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace judge {

std::vector<std::string> split_flags(const std::string &flags)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < flags.size()) {
        while (i < flags.size() && std::strchr(" \t\r\n", flags[i]))
            i++;
        size_t start = i;
        while (i < flags.size() && !std::strchr(" \t\r\n", flags[i]))
            i++;
        if (i > start)
            words.push_back(flags.substr(start, i - start));
    }
    return words;
}

bool parse_seconds(const std::string &text, double &value)
{
    if (text.empty() || text == "." || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1)
        return false;
    value = std::strtod(text.c_str(), nullptr);
    return value > 0 && value <= 86400;
}

bool parse_megabytes(const std::string &text, long long &value)
{
    if (text.empty() || text.size() > 7 || text[0] == '0' ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::atoll(text.c_str());
    return value <= 1048576;
}

bool parse_positive(const std::string &text, double &value)
{
    char *end;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && value > 0 && value < 1e6;
}

} // namespace judge
