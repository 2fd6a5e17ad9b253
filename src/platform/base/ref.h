// References that notice when their target is gone.
//
// Whatever keeps an object beyond one call holds a `Ref`. It owns nothing, and reads as empty from
// the moment the object is destroyed, even while the object's memory is still there.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/base/log.h"

namespace scoopwell {

// The base of anything a `Ref` can point to. Main thread only.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  bool alive() const { return lifeline_->alive; }

 protected:
  Referable();
  ~Referable();

  // Empties every reference ahead of the destructor.
  void Expire() { lifeline_->alive = false; }

 private:
  template <typename T>
  friend class Ref;

  // Outlives the object for as long as a reference does.
  struct Lifeline {
    int holders = 1;
    bool alive = true;
  };
  static void Release(Lifeline* lifeline);

  Lifeline* lifeline_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? target->Referable::lifeline_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <typename Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}
  Ref(const Ref& other) : Ref(other.target_, other.lifeline_) {}
  Ref(Ref&& other) noexcept { Swap(other); }
  ~Ref() {
    if (lifeline_) Referable::Release(lifeline_);
  }

  Ref& operator=(Ref other) noexcept {
    Swap(other);
    return *this;
  }

  T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) Fatal(__PRETTY_FUNCTION__);
    return *target_;
  }

 private:
  Ref(T* target, Referable::Lifeline* lifeline) : target_(target), lifeline_(lifeline) {
    if (lifeline_) ++lifeline_->holders;
  }
  void Swap(Ref& other) {
    std::swap(target_, other.target_);
    std::swap(lifeline_, other.lifeline_);
  }

  T* target_ = nullptr;
  Referable::Lifeline* lifeline_ = nullptr;
};

}  // namespace scoopwell
