// The files of a problem in the current directory, named by its base name and a suffix:
// BASE.in, the judges' input; BASE.out, the answer (a solution's, or a reference solver's);
// and a verifier's BASE.tmp, the canonical copy, and BASE.vfy, the verdict log.
//
//   constexpr problem_files files = name_files("handloop");   // files.in is "handloop.in"
#pragma once

#include <cassert>

// Longest base name.
constexpr int max_base_name = 31;

struct problem_files {
    char in[max_base_name + 5], out[max_base_name + 5];
    char tmp[max_base_name + 5], vfy[max_base_name + 5];
};

namespace files_detail {

// Writes BASE followed by SUFFIX into name (room for max_base_name + 5 characters).
constexpr void join(char *name, const char *base, const char *suffix)
{
    int len = 0;
    for (const char *p = base; *p; p++)
        name[len++] = *p;
    for (const char *p = suffix; *p; p++)
        name[len++] = *p;
    name[len] = '\0';
}

} // namespace files_detail

// The four file names of the problem BASE, of at most max_base_name characters (asserted;
// where the names are constexpr, a longer one does not compile). Cost: four copies of BASE.
constexpr problem_files name_files(const char *base)
{
    int len = 0;
    while (base[len])
        len++;
    assert(len <= max_base_name);
    problem_files f{};
    files_detail::join(f.in, base, ".in");
    files_detail::join(f.out, base, ".out");
    files_detail::join(f.tmp, base, ".tmp");
    files_detail::join(f.vfy, base, ".vfy");
    return f;
}
