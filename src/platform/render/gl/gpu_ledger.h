// Keeps account of everything made in one graphics context. Objects that are dropped wait here
// until a frame is drawn, the only time when a context is known to be current.
#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/render/gl/gpu_object.h"

namespace scoopwell {

class GpuLedger : public std::enable_shared_from_this<GpuLedger> {
 public:
  static bool HasContext();

  // For the current context.
  GpuLedger();
  // Deletes all that is left, unless the context has gone and taken it along.
  ~GpuLedger();

  bool isCurrent() const;

  GpuObject Make(GpuObject::Kind kind);
  void DeleteDropped();

 private:
  friend class GpuObject;

  using Entry = std::pair<GpuObject::Kind, unsigned>;

  void* context_;
  // A new context may get the address of the last one, but it will not know this object.
  unsigned witness_;
  std::set<Entry> made_;
  std::vector<Entry> dropped_;
};

}  // namespace scoopwell
