// judge's own resource limits, read when it starts: the sandbox sets each run's limits
// itself, below the hard limits judge inherited, so every limit it needs is raised to what it
// needs (soft limits only; a hard limit cannot be raised), and one it cannot have is a fault
// naming the limit and the command that raises it, before anything is judged.
#pragma once

namespace judge {

// For workers workers at once, runs of memory_bytes each: the CPU time, file size and
// address space unlimited (a run's are its own, a JVM reserves far beyond its use); a
// stack of memory_bytes (a run's stack is its memory limit); 1024 open files (a build's);
// and the processes of every worker's sandbox at its largest (a build's 128 and the sandbox's
// own). Cost: a few system calls.
void raise_own_limits(int workers, long long memory_bytes);

} // namespace judge
