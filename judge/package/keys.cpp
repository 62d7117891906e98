/*
 * Warns of each key of a YAML map that is not in a given list: warn_unknown_keys looks the keys
 * up, and for a miss closest_key picks the known key with the smallest edit_distance.
 */
#include "keys.h"

#include "text.h"

#include <algorithm>

namespace judge {

namespace {

size_t edit_distance(const std::string &a, const std::string &b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); j++)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); i++) {
        // A single row of the table is kept, so diagonal must save the value from the row above
        // before it is overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); j++) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string closest_key(const std::string &key, const std::vector<std::string> &known)
{
    std::string best;
    // Starting one above half the length makes a key of 5 letters accept at most 2 edits; on a tie
    // the earlier known key stays.
    size_t distance = key.size() / 2 + 1;
    for (const std::string &k : known) {
        size_t d = edit_distance(key, k);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return best;
}

void warn_unknown_keys(const YAML::Node &node, const std::vector<std::string> &known,
                       const std::string &where)
{
    if (!node.IsMap())
        return;
    for (const auto &entry : node) {
        std::string key = entry.first.IsScalar() ? entry.first.Scalar() : "(not a string)";
        if (std::find(known.begin(), known.end(), key) != known.end())
            continue;
        std::string near = closest_key(key, known);
        warn(where + ": unknown key '" + key + "'" +
             (near.empty() ? "" : " (did you mean '" + near + "'?)"));
    }
}

} // namespace judge
