/*
 * Copies the text byte by byte between quotes; the limit of 40 counts bytes of the text, not
 * characters written.
 */
#include "shown.h"

#include <cstdio>

std::string shown(const std::string &text, bool cut)
{
    const size_t most = 40;
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < most; i++) {
        // Unsigned, so that byte 0xff compares as 255 and prints as \xff, not as a negative
        // number.
        unsigned char c = text[i];
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += {'\\', static_cast<char>(c)};
        else if (c < 0x20 || c >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    out += '"';
    if (cut || text.size() > most)
        out += "...";
    return out;
}
