// The tree of nodes that is being played, and the calls of its hooks. Needs `Time`.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/current.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class Scheduler;

class Scene : public Current<Scene> {
 public:
  Scene();
  ~Scene();

  // Holds the top-level nodes of the loaded scene. It is nobody's `parent()`.
  Node& top() const { return *top_; }
  // Holds everything: `top()` and the nodes that outlive it.
  const Node& everything() const { return *root_; }
  // The first active node with that name or path of names, at any depth.
  Node* Find(std::string_view path) const;

  // Scenes are numbered in the order they are registered. The builder gets `top()`.
  void Register(std::string name, Builder build);
  // The scene is replaced when the next frame begins, so the caller runs to its end undisturbed.
  void Load(int index) { indexToLoad_ = index; }
  void Reload() { Load(index_); }
  // -1 until a scene has been loaded.
  int index() const { return index_; }
  // Moves the node out of the loaded scene, so that it survives the next load.
  void KeepAcrossScenes(Node& node);
  // Raised after `OnCreate` and `OnEnable` of a new scene, and before its `OnStart`.
  Event<> loaded;

  // A frame, in the two halves between which the engine draws. `simulate` runs in every physics
  // step, after the `OnStep` hooks.
  void Update(const Action& simulate = {});
  void EndFrame();

  // Calls one of the `OnApp...` hooks on every running component.
  template <typename... Args>
  void Tell(void (Component::*hook)(Args...), Args... args) {
    for (Component* component : root_->ComponentsInTree(Search::Active)) {
      if (component->running()) (component->*hook)(args...);
    }
  }

  Scheduler& scheduler() { return *scheduler_; }

 private:
  friend class Component;
  friend class Node;

  void LoadIfAsked();
  void StartNewComponents();
  void Call(Hook hook, void (Component::*function)());
  void ReleaseDestroyed();

  void Enlist(Component& component);
  void QueueStart(Component& component) { toStart_.push_back(component); }
  void Bury(std::unique_ptr<Node> node) { deadNodes_.push_back(std::move(node)); }
  void Bury(std::unique_ptr<Component> part) { deadComponents_.push_back(std::move(part)); }

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Node> root_;
  Node* top_;
  Node* kept_;

  std::vector<Template> scenes_;
  int index_ = -1;
  int indexToLoad_ = -1;

  std::vector<Ref<Component>> toStart_;
  // For `Step`, `Frame` and `LateFrame`: who overrides it, in the order of creation.
  std::array<std::vector<Component*>, 3> listeners_;
  std::vector<std::unique_ptr<Node>> deadNodes_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace scoopwell
