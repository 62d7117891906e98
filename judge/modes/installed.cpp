// Where the kit's files are (installed.h).
#include "installed.h"

#include "fault.h"
#include "files.h"
#include "paths.h"
#include "text.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace judge {

// Finds the kit's files from the directory of the running program, so that the same code serves a
// build tree and an installation. find_package and find_languages try the build tree's place
// first, then share/judging-kit, and throw a Fault when neither has the file; cache_dir falls back
// to the scratch directory instead.
std::string kit_bin()
{
    std::string dir = this_program_dir();
    if (dir.empty())
        fault("cannot find where judge is installed");
    return dir;
}

std::string find_package(const std::string &problem, const std::string &bin)
{
    if (is_dir(problem))
        return problem;
    if (problem != "toothpicks" && problem != "marbles" && problem != "wordscale" && problem != "handloop")
        fault(visible(problem) + ": no such problem package directory");
    for (const std::string &dir : {bin + "/../packages/" + problem, bin + "/../share/judging-kit/packages/" + problem})
        if (is_dir(dir))
            return dir;
    fault("the kit's " + problem + " package is missing: build it (cmake --build build --target packages)");
}

std::string find_languages(const Options &o, const std::string &bin)
{
    if (!o.languages.empty())
        return o.languages;
    for (const std::string &path : {bin + "/languages.yaml", bin + "/../share/judging-kit/languages.yaml"})
        if (is_regular(path))
            return path;
    fault("the language table languages.yaml is missing beside " + bin + "/judge: build the kit");
}

std::vector<std::string> masks_of(const Package &p, const std::string &bin)
{
    std::vector<std::string> paths = {p.dir, real_path(bin + "/../share/judging-kit"),
                                      real_path(bin + "/../packages")};
    std::vector<std::string> masks;
    for (const std::string &path : paths) {
        // Only the outermost paths are kept, since hiding a directory hides what lies below it.
        // With p.dir at /k/packages/marbles and the kit's packages at /k/packages, only
        // /k/packages is masked. An empty path covers nothing and is dropped.
        bool covered = false;
        for (const std::string &other : paths)
            covered = covered || (other != path && !other.empty() && is_below(path, other));
        if (!path.empty() && !covered)
            masks.push_back(path);
    }
    return masks;
}

std::string cache_dir(const std::string &scratch)
{
    // A variable that is set but empty counts as unset.
    const char *xdg = std::getenv("XDG_CACHE_HOME");
    const char *home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : "/nonexistent") + "/.cache";
    std::string dir = base + "/judging-kit/validators";
    // The added /x makes dir itself one of the parents to create.
    make_parents(dir + "/x");
    if (is_dir(dir) && access(dir.c_str(), W_OK) == 0)
        return dir;
    // A cache in scratch lasts no longer than the scratch directory.
    dir = scratch + "/validators";
    mkdir(dir.c_str(), 0700);
    return dir;
}

} // namespace judge
