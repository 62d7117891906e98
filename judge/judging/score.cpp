/*
 * Works out what an accepted case earns from the two optional files its validator may leave.
 * Unscored cases leave first, then conflicting or missing files raise a fault, and only then is a
 * file parsed. A number that fails to parse is a fault too, never a score of 0.
 */
#include "score.h"

#include "fault.h"
#include "files.h"
#include "text.h"

#include <cmath>
#include <cstdlib>

namespace judge {

namespace {

// The one number of a score file: a decimal number of the format's grammar, white space
// around it.
bool read_number(const std::string &path, double &value)
{
    std::string text = read_file(path, 4096);
    size_t start = text.find_first_not_of(" \t\r\n"), end = text.find_last_not_of(" \t\r\n");
    if (start == std::string::npos)
        return false;
    std::string word = text.substr(start, end - start + 1);
    // strtod alone would also take inf, nan and hexadecimal; this lets only decimal characters
    // through, and an inner space, as in 1 2, fails here.
    if (word.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char *stop = nullptr;
    value = std::strtod(word.c_str(), &stop);
    // Leftovers such as the -2 of 1-2 fail on stop, and 1e999 overflows to infinity, which
    // isfinite refuses.
    return *stop == '\0' && std::isfinite(value) && value >= 0;
}

} // namespace

double case_score(const Test &test, const std::string &feedback_dir, const std::string &what)
{
    if (!test.scored)
        return 0;
    std::string score = feedback_dir + "/score.txt", multiplier = feedback_dir + "/score_multiplier.txt";
    bool has_score = is_regular(score), has_multiplier = is_regular(multiplier);
    std::string on = " on " + test.input;
    if (has_score && has_multiplier)
        fault(what + " wrote both score.txt and score_multiplier.txt" + on);
    double value = 0;
    // A negative maximum marks an unbounded score: there is nothing to multiply and no default to
    // fall back on.
    if (test.max_score < 0) {
        if (has_multiplier)
            fault(what + " wrote score_multiplier.txt for a case of unbounded score" + on);
        if (!has_score)
            fault(what + " accepted a case of unbounded score without a score.txt" + on);
    }
    if (has_score) {
        if (!read_number(score, value))
            fault(what + " wrote a score.txt that is no non-negative number" + on);
        if (test.max_score >= 0 && value > test.max_score + 1e-9)
            fault(what + " scored " + read_file(score, 64) + " above the case's maximum" + on);
        return value;
    }
    if (has_multiplier) {
        if (!read_number(multiplier, value) || value > 1)
            fault(what + " wrote a score_multiplier.txt that is no number from 0 to 1" + on);
        // A multiplier of 0.25 on a maximum of 40 earns 10.
        return value * test.max_score;
    }
    return test.max_score;
}

} // namespace judge
