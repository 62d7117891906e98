#include "tools.h"

#include "bwrap.h"
#include "paths.h"

namespace judge {

std::string install_hint(const std::string &program, const Language &lang)
{
    std::string elsewhere = find_program(program);
    if (!elsewhere.empty())
        return program + " at " + elsewhere +
               " is outside the directories the sandbox shows: install the system's (sudo apt-get install " +
               lang.install + ")";
    return program + " not found: install it (sudo apt-get install " + lang.install + ")";
}

bool in_sandbox(std::string &program, const Language &lang, Prepared &p)
{
    if (is_below(program, "/judge"))
        return true;
    std::string found = find_in_sandbox(program, lang.binds);
    if (found.empty())
        p.skipped = install_hint(program, lang);
    program = found;
    return !found.empty();
}

} // namespace judge
