// What one object was like after each stroke.
#pragma once

#include <utility>
#include <vector>

namespace scoopwell {

template <typename State>
class UndoStack {
 public:
  void Push(State state) { states_.push_back(std::move(state)); }

  // Drops the last state and answers the one before, which stays on the stack. Null when there is
  // none, as for an object that is younger than that stroke.
  const State* StepBack() {
    if (!states_.empty()) states_.pop_back();
    return states_.empty() ? nullptr : &states_.back();
  }

 private:
  std::vector<State> states_;
};

}  // namespace scoopwell
