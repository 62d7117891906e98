// What the submissions mode holds each submission of a package to, in either version: which
// submissions are judged, which set the time limit and which must exceed it, the limit they
// set, and whether a submission's results are what its package expects. The legacy format
// holds a submission to its verdict directory by its first verdict that is not CORRECT!
// (judging stops there); 2025-09 to the requirements of submissions.yaml and of its
// directory over every case (judging runs them all).
#pragma once

#include "judging.h"
#include "meets.h"
#include "package.h"
#include "programs.h"

#include <map>
#include <string>
#include <vector>

namespace judge {

struct Role {
    std::string skipped;     // why it is not judged, or "": listed as a skipped submission
    std::string ignored;     // why it is no submission, or "": a warning
    bool lower = false;      // its runs set the time limit
    bool upper = false;      // it must exceed the limit: run at the limit times the margin
};

Role role_of(const Package &package, const Program &submission);

// Whether a submission is judged on every case (else up to its first that is not CORRECT!).
bool judged_in_full(const Package &package);

// The slowest run of a submission that sets the time limit, over the cases that set it.
long long slowest_bounding(const Package &package, const Program &submission,
                           const std::vector<Outcome> &outcomes);

// The time limit the slowest bounding run gives: that run times the multiplier, rounded up
// to a whole second (legacy) or to a multiple of the time resolution.
double inferred_time_limit(const Package &package, long long slowest_ms);

// The runs of a submission that ran under a higher limit (setting the limit) held to the
// limit found: a run that took longer is TIME LIMIT EXCEEDED.
void hold_to_limit(std::vector<Outcome> &outcomes, double time_limit);

// The results of the tests, as the groups aggregate them.
std::vector<Result> results_of(const std::vector<Outcome> &outcomes);

struct Held {
    Result whole;            // the submission's result over every group
    bool ok = false;
    std::string expected;    // when not ok: what it should have got
};

// The submission held against what is expected of it; compiled false for a compile error.
Held hold(const Package &package, const Program &submission, bool compiled,
          const std::vector<Outcome> &outcomes);

} // namespace judge
