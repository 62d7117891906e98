// The cores judge's workers run on: each worker claims a core of those judge may use, one
// that no other worker of any judge on this machine holds (a lock file a core, held for
// judge's life), so that concurrent judges spread over the machine and one run's time is not
// another's. Where every core is claimed, workers share them. Cost: a lock attempt a core.
#pragma once

#include <string>
#include <vector>

namespace judge {

// A core for each of workers workers (-1 where judge may not pin); the claims last until
// the process ends. Where the lock directory, or a lock file in it, is not as judge makes
// it (another user may have made it first), unclaimed says so: no core is claimed in a
// directory not judge's, and no core whose lock file is not.
std::vector<int> claim_cores(int workers, std::string &unclaimed);

// The default number of workers: the cores judge may use, but no more than the machine's
// memory holds runs (or compiles) of memory_bytes each, so that runs at their limits all at
// once cannot take the machine's memory; at least one.
int default_workers(long long memory_bytes);

} // namespace judge
