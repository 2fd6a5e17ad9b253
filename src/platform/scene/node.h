// An object of the scene: a place in space, with components and child nodes, which it owns.
//
// A destroyed node is dead at once: it leaves the tree, gets no more hooks, and every `Ref` to it
// turns empty. Its memory stays until the end of the frame, so the code that destroyed it, which
// may be its own, can run to its end.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

enum class Search { Active, All };

class Node : public Referable {
 public:
  ~Node();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // From 0 to 31. A new child starts on its parent's layer and is on its own from then on.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  // The node's own switch, and whether it and all above it are on.
  bool active() const { return active_; }
  bool activeInScene() const { return activeInScene_; }
  void SetActive(bool active);

  void Destroy();
  void DestroyChildren();

  // --- The tree

  // Null at the top of the scene.
  Node* parent() const { return parent_ && !parent_->isHolder() ? parent_ : nullptr; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(index); }
  // A copy, so the loop over it may destroy, move and add children.
  std::vector<Node*> children() const;

  Node& AddChild(std::string name);
  // Builds a child with `build(Node&)`, and only then lets its components' hooks run.
  Node& AddChild(std::string name, const std::function<void(Node&)>& build);
  // The node below this one at a path of names such as "Body/Face", active or not.
  Node* Find(std::string_view path) const;
  bool IsInside(const Node& ancestor) const;

  enum class Keep { WorldPose, LocalPose };
  // Becomes the last child of `parent`; null is the top of the scene.
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  int siblingIndex() const;

  // --- Components

  // On a node that is already in the scene, `OnCreate` runs before this returns.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), Component::HooksOf<T>());
    return *component;
  }

  // The first component that is a `T`: of this node; of it or below; of it or above.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInChildren(Search search = Search::Active) const {
    const std::vector<T*> all = GetAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // Every `T` of this node and below, parents first. `Search::Active` passes over inactive
  // children.
  template <typename T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> found;
    for (Component* component : ComponentsInTree(search)) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  int componentCount() const { return static_cast<int>(components_.size()); }
  Component& component(int index) const { return *components_.at(index); }

  // Calls `message` on every component that is a `Receiver`, on the active nodes from here down.
  template <typename Receiver, typename... Params, typename... Args>
  void Broadcast(void (Receiver::*message)(Params...), Args&&... args) const {
    for (Component* component : ComponentsInTree(Search::Active)) {
      if (!component->alive() || !component->node().activeInScene()) continue;
      if (auto* receiver = dynamic_cast<Receiver*>(component)) (receiver->*message)(args...);
    }
  }

  // --- The transform. Position, rotation and angle are in the world unless called local; scale is
  // local unless called world. Values that are not finite are refused.

  Vec3 position() const { return worldPose().matrix[3]; }
  void SetPosition(Vec3 position);
  // Keeps the depth.
  void SetPosition2D(Vec2 position) { SetPosition({position, this->position().z}); }
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);

  Quat rotation() const { return worldPose().rotation; }
  void SetRotation(Quat rotation);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation);
  // The turn about z, from 0 to 360. Setting it clears the turns about x and y.
  float angle() const { return ToEuler(rotation()).z; }
  void SetAngle(float degrees) { SetRotation(FromEuler({0, 0, degrees})); }
  float localAngle() const { return ToEuler(localRotation_).z; }
  void SetLocalAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }

  // Both at the cost of one.
  void SetPose(Vec3 position, Quat rotation);

  Vec3 scale() const { return scale_; }
  void SetScale(Vec3 scale);
  void SetScale(float scale) { SetScale(Vec3(scale)); }
  // Exact unless a turned node hangs under an unevenly scaled one.
  Vec3 worldScale() const;

  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  const Mat4& worldMatrix() const { return worldPose().matrix; }
  Vec3 ToWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Component;
  friend class Scene;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
  };

  explicit Node(std::string name);

  // The two levels at the root of the tree belong to the scene itself.
  bool isHolder() const { return !parent_ || !parent_->parent_; }

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Attach(std::unique_ptr<Component> component, unsigned hooks);
  std::unique_ptr<Component> Remove(Component& component);

  std::vector<Component*> ComponentsInTree(Search search) const;
  void CollectComponents(Search search, std::vector<Component*>& found) const;
  template <typename Visit>
  void VisitTree(const Visit& visit);

  void EnterScene();
  void UpdateActivity();
  void Notify(NodeChange change);
  void Moved();
  const WorldPose& worldPose() const;

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 scale_{1};
  mutable WorldPose worldPose_;
  mutable bool poseIsStale_ = true;

  int layer_ = 0;
  bool active_ = true;
  bool activeInScene_ = false;
  bool inScene_ = false;  // False while its builder is still at work.
  bool destroyed_ = false;
};

}  // namespace scoopwell
