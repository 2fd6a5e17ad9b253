// A base that lists every `T` in existence, oldest first, so that drawing need not search the
// scene.
#pragma once

#include <list>

namespace scoopwell {

template <typename T>
class Roster {
 public:
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;

  // Includes those that are switched off, or destroyed earlier in this frame.
  template <typename Visit>
  static void ForEach(const Visit& visit) {
    for (Roster* member : members_) visit(static_cast<T&>(*member));
  }

 protected:
  Roster() : place_(members_.insert(members_.end(), this)) {}
  ~Roster() { members_.erase(place_); }

 private:
  static inline std::list<Roster*> members_;
  typename std::list<Roster*>::iterator place_;
};

}  // namespace scoopwell
