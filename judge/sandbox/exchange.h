// One run's exchange with judge-box, judge's side: the request composed into its message,
// sent, and started once judge-box has staged it; then the run's outputs drained into
// judge's files (at most the output limit and a byte; past it judge-box is told to stop) and
// the collected files kept, until judge-box's report, or its end, or a backstop past the
// wall-clock limit.
#pragma once

#include "box_wire.h"
#include "launch.h"
#include "sandbox_types.h"

#include <string>
#include <vector>

namespace judge {

// A run's request message: its body and descriptors (judge's, not owned), and the bytes
// that judge-box copies into the run directory.
struct Composed {
    std::string body;
    std::vector<int> fds;
    long long staged = 0;       // the input's and files' bytes
    long long room_bytes = 0;   // the run directory's room: its limit, the copies, a block each
    bool interactive = false;
};

// A request's names are relative paths inside the run directory, and its descriptors there.
bool well_formed(const RunRequest &request);

// address_limit: memory is held as an address-space limit (no cgroup).
Composed compose(const RunRequest &request, bool address_limit);

// What came back from a run.
struct Exchanged {
    wire::Ended ended = {};
    bool reported = false;          // judge-box's report came
    bool gone = false;              // judge-box failed or was killed: the box is ended
    bool output_exceeded = false;   // standard output passed the limit
    bool write_failed = false;      // an output could not be written into judge's file
    std::string fault;              // why judge-box failed, when it did
    long long answer_bytes = 0;     // the answer's: standard output's kept, or the file's
                                    // (copied to the request's answer_fd when it has one)
    std::string answer_error;       // the answer file could not be copied
    double started = 0;             // on the monotonic clock
};

// Sends the run and drains it to its end. False, with error and the box ended, when the
// box failed before the run's end could be awaited.
bool exchange(Instance &s, const RunRequest &request, const Composed &c, Exchanged &x,
              std::string &error);

} // namespace judge
