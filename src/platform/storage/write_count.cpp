/*
 * Puts counting wrappers in front of the calls through which SQLite writes its files. `Start`
 * installs them once and zeroes the count each time it is called; from then on a write passes
 * through `Counted`, which may end the process, before the original call sends it to the file.
 */
#include "platform/storage/write_count.h"

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>

namespace scoopwell::write_count {
namespace {

int count = 0;
int killBefore = 0;

// The unix files of SQLite write through one of these, depending on how it was built.
using Write = ssize_t (*)(int, const void*, size_t);
using PositionedWrite = ssize_t (*)(int, const void*, size_t, off_t);
using PositionedWrite64 = ssize_t (*)(int, const void*, size_t, off64_t);
Write write = nullptr;
PositionedWrite pwrite = nullptr;
PositionedWrite64 pwrite64 = nullptr;

void Counted() {
  // Counting comes before the write, so with `killBefore` at 3 two writes reach the file and the
  // third does not. At 0 nothing matches, as the count starts at 1 here.
  if (++count == killBefore) std::raise(SIGKILL);
}

ssize_t CountedWrite(int file, const void* bytes, size_t size) {
  Counted();
  return write(file, bytes, size);
}
ssize_t CountedPositionedWrite(int file, const void* bytes, size_t size, off_t offset) {
  Counted();
  return pwrite(file, bytes, size, offset);
}
ssize_t CountedPositionedWrite64(int file, const void* bytes, size_t size, off64_t offset) {
  Counted();
  return pwrite64(file, bytes, size, offset);
}

template <typename Function>
void Replace(sqlite3_vfs& files, const char* name, Function& original, Function counted) {
  original = reinterpret_cast<Function>(files.xGetSystemCall(&files, name));
  if (original) {
    files.xSetSystemCall(&files, name, reinterpret_cast<sqlite3_syscall_ptr>(counted));
  }
}

}  // namespace

void Start() {
  count = 0;
  // A second replacement would fetch the wrapper as the original, and it would then call itself
  // without end.
  if (write || pwrite || pwrite64) return;
  sqlite3_initialize();
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  // System calls can be swapped from version 3 of the VFS on.
  if (!files || files->iVersion < 3) return;
  Replace(*files, "write", write, CountedWrite);
  Replace(*files, "pwrite", pwrite, CountedPositionedWrite);
  Replace(*files, "pwrite64", pwrite64, CountedPositionedWrite64);
}

int Count() { return count; }

void KillBefore(int nth) { killBefore = nth; }

}  // namespace scoopwell::write_count
