// The boxes alive, each by its first process (bubblewrap, or judge-box without a sandbox),
// so that stop_all_boxes can kill them all at once, from any thread.
#pragma once

#include <sys/types.h>

namespace judge {

// The slot of a box just started, or -1 when every slot is taken (it must not run).
int register_box(pid_t pid);
void unregister_box(int slot);

// Kills every box's processes at once (Ctrl-C): safe to call from a signal handler's thread.
void stop_all_boxes();

} // namespace judge
