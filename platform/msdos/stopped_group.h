#pragma once
// Whether any process of a process group is stopped, at any depth below its leader: a shell
// that runs a player does not report the player's stop to its own parent, since it waits for it
// without asking for stops.
#include <sys/types.h>

namespace msdos {

// A process of the group below its leader, or the leader, is stopped by a signal (SIGSTOP,
// SIGTSTP, SIGTTIN, SIGTTOU). Read from /proc: the processes the leader started, at any depth,
// where the kernel lists children, else every process; false where it cannot be read.
bool anyStoppedIn(pid_t group);

}  // namespace msdos
