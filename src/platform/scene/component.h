// A behaviour or a look attached to a node, which owns it. The engine calls its hooks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace scoopwell {

class Collider;
class Node;
struct Contact;
struct PointerEvent;

// The hooks that are called so often that only components which override them are visited.
enum class Hook : std::uint8_t { Step, Frame, LateFrame, NodeChanged, ContactStay, TriggerStay };

enum class NodeChange { Transform, Layer, Parent };

class Component : public Referable {
 public:
  virtual ~Component();

  // Not available in the constructor.
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between `OnEnable` and `OnDisable`: enabled, on a node that is active in the scene.
  bool running() const { return running_; }

  // Takes this component off its node. Its memory stays until the end of the frame.
  void DestroyComponent();

  // Runs the routine up to its first wait; on an inactive node, not at all. The second form first
  // stops the routine that `handle` names, and then names the new one.
  void StartRoutine(Routine routine);
  void StartRoutine(RoutineHandle& handle, Routine routine);
  // A delayed call, in game time. Unlike a routine it also comes while the node is inactive.
  void CallAfter(float seconds, Action action);
  void CallAfter(RoutineHandle& handle, float seconds, Action action);
  // Stops the routines and leaves the delayed calls.
  void StopAllRoutines();

  // Once, when the whole template or scene has been built, whether the node is active or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first step or frame in which the component is running.
  virtual void OnStart() {}
  virtual void OnStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Whatever is destroyed along with this component is still alive here.
  virtual void OnDestroy() {}

  // The node, or for `Transform` and `Parent` one above it, has changed. Must not change the tree.
  virtual void OnNodeChanged(NodeChange) {}

  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerEnd(Collider& /*other*/) {}

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  bool Overrides(Hook hook) const { return hooks_ & BitOf(hook); }

 private:
  friend class Node;
  friend class Scene;

  static constexpr unsigned BitOf(Hook hook) { return 1u << static_cast<unsigned>(hook); }

  // A hook that `T` inherits unchanged still has the type "member of Component".
  template <typename T>
  static constexpr unsigned HooksOf() {
    // clang-format off
    const bool inherited[] = {
        requires { Inherited(&T::OnStep); },
        requires { Inherited(&T::OnFrame); },
        requires { Inherited(&T::OnLateFrame); },
        requires { Inherited(&T::OnNodeChanged); },
        requires { Inherited(&T::OnContactStay); },
        requires { Inherited(&T::OnTriggerStay); }};
// clang-format on
unsigned hooks = 0;
for (unsigned i = 0; i < sizeof inherited; ++i) hooks |= inherited[i] ? 0 : 1u << i;
return hooks;
}  // namespace scoopwell
template <typename... Args>
static void Inherited(void (Component::*)(Args...));

void Create();
void UpdateRunning();
void Retire();
void Kill();
void Start(RoutineHandle& handle, Routine routine, bool needsActiveNode);

Node* node_ = nullptr;
std::vector<Ref<Task>> tasks_;
unsigned hooks_ = 0;
bool enabled_ = true;
bool created_ = false;
bool running_ = false;
bool started_ = false;
bool retired_ = false;
}
;

}  // namespace scoopwell
