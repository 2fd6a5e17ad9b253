/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where each one is. A parent
 * owns its children and components; what is destroyed is detached and handed to the scene to bury,
 * so that hooks still under way don't lose it. Changes to the tree first bring the flags up to
 * date and then call hooks, working from copied lists because a hook may change the tree. World
 * poses are cached, marked stale down the tree by `Moved`, and worked out again when asked for.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/scene.h"

namespace scoopwell {
namespace {

// Turns away NaN, infinity and the zero quaternion, none of which can be normalized.
bool IsRotation(Quat q) { return std::isfinite(glm::dot(q, q)) && glm::dot(q, q) > 0; }

// An axis that is scaled to nothing has no way back; it maps to 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

template <typename T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  // `item` must be in the list, as the result is used unchecked. Erasing keeps the others in
  // order.
  const auto owner = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*owner);
  owners.erase(owner);
  return taken;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

template <typename Visit>
void Node::VisitTree(const Visit& visit) {
  // A parent comes before its children; the activity flags rely on this, since each is worked out
  // from the parent's. The lists are walked in place, so `visit` must not add or remove nodes.
  visit(*this);
  for (const auto& child : children_) child->VisitTree(visit);
}

void Node::SetLayer(int layer) {
  if (layer == layer_ || layer < 0 || layer > 31) return;
  layer_ = layer;
  Notify(NodeChange::Layer);
}

void Node::SetActive(bool active) {
  active_ = active;
  UpdateActivity();
}

void Node::UpdateActivity() {
  const auto shouldBeActive = [](const Node& node) {
    return node.inScene_ && node.active_ && node.alive() && node.parent_->activeInScene_;
  };
  // If this node's flag stays as it is, so do those of all below it.
  if (shouldBeActive(*this) == activeInScene_) return;
  // Every flag first, so that a hook sees the whole tree as it is going to be.
  VisitTree([&](Node& node) { node.activeInScene_ = shouldBeActive(node); });
  // `Search::Active` goes by each child's own switch, so it still reaches a tree that has just
  // gone inactive. Children that are switched off themselves were inactive before and stay so.
  for (Component* component : ComponentsInTree(Search::Active)) {
    if (!component->node().activeInScene_) component->StopAllRoutines();
    component->UpdateRunning();
  }
}

void Node::EnterScene() {
  VisitTree([](Node& node) {
    node.inScene_ = true;
    node.activeInScene_ = node.active_ && node.alive() && node.parent_->activeInScene_;
  });
  const std::vector<Component*> components = ComponentsInTree(Search::All);
  // Two rounds, so that every `OnCreate` in the tree has run before the first `OnEnable`.
  for (Component* component : components) component->Create();
  for (Component* component : components) component->UpdateRunning();
}

void Node::Destroy() {
  if (destroyed_) return;
  // Marks the whole tree before any hook runs, so that a hook which destroys part of it again does
  // nothing. The hooks then find all nodes still in place; only after the last one are tasks
  // stopped and references expired.
  VisitTree([](Node& node) { node.destroyed_ = true; });
  for (Component* component : ComponentsInTree(Search::All)) component->Retire();
  // One of those hooks may have destroyed a node above this one; then that one has done the rest.
  if (!alive()) return;
  VisitTree([](Node& node) {
    node.activeInScene_ = false;
    for (const auto& component : node.components_) component->Kill();
    node.Expire();
  });
  // It keeps its parent, so that it can still tell where it was.
  Scene::Get().Bury(Detach());
}

void Node::DestroyChildren() {
  // From the back, where leaving the list is cheapest.
  const std::vector<Node*> all = children();
  std::for_each(all.rbegin(), all.rend(), std::mem_fn(&Node::Destroy));
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> copy(children_.size());
  std::ranges::transform(children_, copy.begin(), &std::unique_ptr<Node>::get);
  return copy;
}

Node& Node::AddChild(std::string name) {
  return AddChild(std::move(name), [](Node&) {});
}

Node& Node::AddChild(std::string name, const std::function<void(Node&)>& build) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  child.layer_ = layer_;
  // Runs before the child enters the scene, so `OnCreate` finds everything that `build` has added.
  // The layer is inherited earlier, which lets `build` choose another.
  build(child);
  // What is added to a destroyed node is born dead.
  if (destroyed_) child.Destroy();
  // Under a parent outside the scene the child waits until `EnterScene` reaches it from above.
  if (inScene_ && child.alive()) child.EnterScene();
  return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() { return TakeOut(parent_->children_, *this); }

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Names may repeat. For "a/b" a first "a" without a "b" is passed over and the next "a" is
    // tried.
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
  Node& newParent = parent ? *parent : Scene::Get().top();
  if (destroyed_ || newParent.destroyed_ || &newParent == parent_) return;
  // Such a move would cut the tree off from the scene and make a loop of owners.
  if (newParent.IsInside(*this)) Fatal("A node can't hang under itself: " + name_);

  const WorldPose oldPose = worldPose();
  const Vec3 oldScale = worldScale();
  newParent.Adopt(Detach());
  // Otherwise the local values stay, and the node jumps along with its new parent.
  if (keep == Keep::WorldPose) {
    localPosition_ = newParent.ToLocal(oldPose.matrix[3]);
    localRotation_ = glm::conjugate(newParent.rotation()) * oldPose.rotation;
    // Axis by axis: a world scale of 2 under a parent scaled by 4 becomes 0.5.
    scale_ = Unscale(oldScale, newParent.worldScale());
  }
  // Needed even if the local values are the same, since the new parent changes the world pose.
  Moved();
  VisitTree([](Node& node) { node.Notify(NodeChange::Parent); });
  UpdateActivity();
}

int Node::siblingIndex() const {
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::Attach(std::unique_ptr<Component> owned, unsigned hooks) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  component.hooks_ = hooks;
  // On a destroyed node the component gets neither `OnCreate` nor `OnDestroy`. Outside the scene
  // it waits for `EnterScene`.
  if (destroyed_) {
    component.Retire();
    component.Kill();
  } else if (inScene_) {
    component.Create();
    component.UpdateRunning();
  }
}

std::unique_ptr<Component> Node::Remove(Component& component) {
  return TakeOut(components_, component);
}

std::vector<Component*> Node::ComponentsInTree(Search search) const {
  std::vector<Component*> found;
  CollectComponents(search, found);
  return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
  // The node that the search starts from is included even when it is switched off.
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) {
    if (child->active_ || search == Search::All) child->CollectComponents(search, found);
  }
}

void Node::Notify(NodeChange change) {
  for (const auto& component : components_) {
    if (component->running_ && component->Overrides(Hook::NodeChanged)) {
      component->OnNodeChanged(change);
    }
  }
}

void Node::Moved() {
  // Set before the hooks, so that one which asks for this node's pose gets the new one.
  poseIsStale_ = true;
  Notify(NodeChange::Transform);
  for (const auto& child : children_) child->Moved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_->ToLocal(position)); }

void Node::SetLocalPosition(Vec3 position) {
  if (position == localPosition_ || !IsFinite(position)) return;
  localPosition_ = position;
  Moved();
}

void Node::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation only at unit length, which the setters maintain.
  SetLocalRotation(glm::conjugate(parent_->rotation()) * rotation);
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_ || !IsRotation(rotation)) return;
  // A rotation that was read from a node comes back bit for bit.
  const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f;
  localRotation_ = isUnit ? rotation : glm::normalize(rotation);
  Moved();
}

void Node::SetPose(Vec3 position, Quat rotation) {
  if (!IsFinite(position) || !IsRotation(rotation)) return;
  // Sets both parts before one `Moved`, so that no hook sees the new position with the old
  // rotation.
  localPosition_ = parent_->ToLocal(position);
  localRotation_ = glm::normalize(glm::conjugate(parent_->rotation()) * rotation);
  Moved();
}

void Node::SetScale(Vec3 scale) {
  if (scale == scale_ || !IsFinite(scale)) return;
  scale_ = scale;
  Moved();
}

// A plain product per axis, which leaves out how rotated nodes in between turn the axes.
Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  // The top node's space counts as world space. Below it each level undoes position, rotation and
  // scale in that order: at position 10 with scale 2, unrotated, 14 becomes 2.
  if (!parent_) return worldPoint;
  return Unscale(glm::conjugate(localRotation_) * (parent_->ToLocal(worldPoint) - localPosition_),
                 scale_);
}

const Node::WorldPose& Node::worldPose() const {
  if (!poseIsStale_) return worldPose_;
  Mat4 local = glm::mat4_cast(localRotation_);
  // Scaling the columns applies the scale before the rotation, along the node's own axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(localPosition_, 1);
  worldPose_ = parent_
                   ? WorldPose{parent_->worldMatrix() * local, parent_->rotation() * localRotation_}
                   : WorldPose{local, localRotation_};
  poseIsStale_ = false;
  return worldPose_;
}

}  // namespace scoopwell
