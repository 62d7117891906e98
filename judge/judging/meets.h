// Whether a 2025-09 submission's results meet its requirements (package/expectations.h):
// each case's verdict as one of the format's four codes (verdict_codes.h), within the permitted on every case
// its requirement covers, one of the required on one of them, the score of the group it
// names within its range, its message in one judgemessage.txt.
#pragma once

#include "expectations.h"
#include "results.h"

#include <map>
#include <string>
#include <vector>

namespace judge {

// A case's outcome as the check sees it.
struct Judged {
    std::string name;             // the test's name
    Result result;
    std::string message;          // its judgemessage.txt
};

// "" when the cases and the groups' results meet every requirement, else what failed.
std::string check(const std::vector<Requirement> &requirements, const std::vector<Judged> &cases,
                  const std::map<std::string, Result> &groups);

} // namespace judge
