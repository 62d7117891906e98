// What one test's judging comes to: its verdict, its run's figures, its score, and what the
// validator and the run left to show.
#pragma once

#include "verdict.h"

#include <string>

namespace judge {

struct Outcome {
    Verdict verdict;
    long long cpu_ms = 0, wall_ms = 0, peak_bytes = 0;
    double score = 0;      // scoring problems: the case's score when accepted
    std::string dir;       // the test's scratch directory
    std::string details;   // what -v shows below the row
    std::string message;   // a rejection's first line of judgemessage.txt
    std::string judge_message;  // 2025-09: the whole of it (64 KiB at most)
    std::string stderr_head;  // for a verdict not CORRECT!: standard error's first lines
    bool ran = false;      // false: not run (an earlier test decided the verdict)
    bool silent = false;   // it read none of its input and wrote no answer
};

} // namespace judge
