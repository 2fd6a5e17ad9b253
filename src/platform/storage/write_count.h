// Counts the writes that SQLite makes to its files, so that a test can end the process before any
// one of them, as a crash or a flat battery would.
#pragma once

namespace scoopwell::write_count {

// From here on every write is counted. Costs one addition a write.
void Start();
// The writes since `Start`.
int Count();
// Ends the process with SIGKILL just before the `nth` write since `Start` (1 is the first).
void KillBefore(int nth);

}  // namespace scoopwell::write_count
