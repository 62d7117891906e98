// The keys of a package's YAML files that the format does not know: each is a warning naming
// it and the known key closest to it (a misspelt validator_flags would otherwise drop a
// tolerance without a word).
#pragma once

#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace judge {

// The known key nearest to key by edit distance, or "" when none is near (more than half
// of the key would have to change).
std::string closest_key(const std::string &key, const std::vector<std::string> &known);

// Warns of every key of the map node that is not known; where names the map ("problem.yaml",
// "problem.yaml: limits").
void warn_unknown_keys(const YAML::Node &node, const std::vector<std::string> &known,
                       const std::string &where);

} // namespace judge
