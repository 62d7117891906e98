#include "feedback.h"

#include "files.h"
#include "text.h"

namespace judge {

std::string first_line(const std::string &path)
{
    return first_line_of(read_file(path, 4096));
}

std::string first_line_of(std::string_view head)
{
    std::string line = first_lines(head, 1);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return visible(line, 200);
}

std::string judge_message(const std::string &dir)
{
    return first_line(dir + "/feedback/judgemessage.txt");
}

} // namespace judge
