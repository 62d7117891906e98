#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace judge {

namespace {

// The length of the valid UTF-8 sequence at s[i], or 0.
size_t utf8_length(std::string_view s, size_t i)
{
    unsigned char c = (unsigned char)s[i];
    size_t n = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; k++)
        if (((unsigned char)s[i + k] & 0xc0) != 0x80)
            return 0;
    // In bounds, because n is at least 2 here and the whole sequence fits in s.
    unsigned char d = (unsigned char)s[i + 1];
    if ((c == 0xe0 && d < 0xa0) || (c == 0xed && d >= 0xa0) || (c == 0xf0 && d < 0x90) ||
        (c == 0xf4 && d >= 0x90))
        return 0; // overlong, surrogate, beyond U+10FFFF
    // Refusing these makes visible write U+009B as "\xc2\x9b", so a terminal does not take it for
    // a control.
    if (c == 0xc2 && d < 0xa0)
        return 0; // the C1 controls
    return n;
}

} // namespace

std::string visible(std::string_view text, size_t max)
{
    std::string out;
    size_t i = 0;
    for (; i < text.size() && i < max;) {
        unsigned char c = (unsigned char)text[i];
        if (c < 0x20 || c == 0x7f) {
            out += '^';
            // Adding 64 gives the caret letter: newline, 10, becomes ^J and tab, 9, becomes ^I.
            out += c == 0x7f ? '?' : (char)(c + 64);
            i++;
        } else if (c < 0x80) {
            out += (char)c;
            i++;
        } else if (size_t n = utf8_length(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Takes just one byte, so decoding resumes at the next one and a valid character after
            // a bad byte survives.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
            i++;
        }
    }
    if (i < text.size())
        out += "...";
    return out;
}

std::string seconds(long long ms)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", (double)ms / 1000);
    return buf;
}

std::string number(double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string mebibytes(long long bytes)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", (double)bytes / 1048576);
    return buf;
}

std::string read_file(const std::string &path, size_t max)
{
    std::string text;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return text;
    char buf[65536];
    size_t n;
    // The size is tested before reading, and the last block is trimmed so that text never exceeds
    // max.
    while (text.size() < max && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, std::min(n, max - text.size()));
    std::fclose(f);
    return text;
}

void warn(const std::string &message)
{
    std::fprintf(stderr, "judge: warning: %s\n", visible(message).c_str());
}

std::string first_lines(std::string_view text, int n)
{
    size_t end = 0;
    for (int k = 0; k < n && end < text.size(); k++) {
        size_t nl = text.find('\n', end);
        // Keeps the newline with its line: "a\nb\nc" with n = 2 gives "a\nb\n".
        end = nl == std::string_view::npos ? text.size() : nl + 1;
    }
    return std::string(text.substr(0, end));
}

std::string last_lines(std::string_view text, int n)
{
    // Leaves a final newline out of the count, since it ends the last line. For "a\nb\nc\n" and n
    // = 2 the scan stops after the first newline and returns "b\nc\n".
    size_t end = text.size();
    if (end > 0 && text[end - 1] == '\n')
        end--;
    size_t start = end;
    for (int lines = 0; start > 0; start--)
        if (text[start - 1] == '\n' && ++lines == n)
            break;
    return std::string(text.substr(start));
}

std::string indented(std::string_view text, const std::string &indent, size_t max)
{
    std::string out;
    // Splits before calling visible, which would show the newlines as ^J. A final newline adds no
    // empty line.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out += indent + visible(text.substr(start, end - start), max) + "\n";
        start = end + 1;
    }
    return out;
}

std::string errno_text(const std::string &what)
{
    return what + ": " + std::strerror(errno);
}

} // namespace judge
