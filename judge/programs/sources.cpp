#include "sources.h"

#include "files.h"

namespace judge {

Sources sources_of(const std::string &path)
{
    Sources s;
    if (is_dir(path)) {
        s.dir = path;
        s.files = list_files(path);
    } else {
        size_t slash = path.rfind('/');
        s.dir = slash == std::string::npos ? "." : path.substr(0, slash);
        s.files.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    return s;
}

} // namespace judge
