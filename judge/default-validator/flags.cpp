/*
 * Walks the arguments once from left to right and stores each flag in the caller's Flags as soon
 * as it is read, so a later tolerance replaces an earlier one, and an error leaves the flags
 * before it set.
 */
#include "flags.h"

#include "number.h"

#include <cstring>

bool parse_flags(int argc, char **argv, Flags &flags, std::string &error)
{
    for (int i = 0; i < argc; i++) {
        const char *flag = argv[i];
        if (std::strcmp(flag, "case_sensitive") == 0) {
            flags.case_sensitive = true;
            continue;
        }
        if (std::strcmp(flag, "space_change_sensitive") == 0) {
            flags.space_change_sensitive = true;
            continue;
        }
        bool absolute = std::strcmp(flag, "float_absolute_tolerance") == 0;
        bool relative = std::strcmp(flag, "float_relative_tolerance") == 0;
        if (std::strcmp(flag, "float_tolerance") == 0)
            absolute = relative = true;
        if (!absolute && !relative) {
            error = std::string("unknown flag '") + flag + "'";
            return false;
        }
        double e;
        // The missing tolerance is tested first, so nothing past argc is read; parse_number has by
        // then refused inf and nan.
        if (i + 1 == argc || !parse_number(argv[i + 1], e) || e < 0) {
            error = std::string(flag) + " needs a tolerance, a number of at least 0";
            return false;
        }
        i++;
        if (absolute)
            flags.absolute_tolerance = e;
        if (relative)
            flags.relative_tolerance = e;
    }
    return true;
}
