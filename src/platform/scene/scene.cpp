/*
 * Plays the tree frame by frame. `Update` swaps in a requested scene, runs the due physics steps
 * and then the frame hooks, resuming routines at fixed points between them. `EndFrame` resumes
 * those that waited for the drawing, then frees what died. New components queue in `toStart_` and
 * start before each round of hooks.
 */
#include "platform/scene/scene.h"

#include "platform/base/time.h"
#include "platform/scene/scheduler.h"

namespace scoopwell {
namespace {

Node* FindActiveBelow(const Node& node, std::string_view path) {
  if (Node* found = node.Find(path); found && found->activeInScene()) return found;
  for (int i = 0; i < node.childCount(); ++i) {
    if (!node.child(i).active()) continue;
    if (Node* found = FindActiveBelow(node.child(i), path)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene() : scheduler_(std::make_unique<Scheduler>()), root_(new Node("")) {
  root_->inScene_ = root_->activeInScene_ = true;
  kept_ = &root_->AddChild("");
  top_ = &root_->AddChild("");
}

Scene::~Scene() {
  top_->Destroy();
  kept_->Destroy();
  ReleaseDestroyed();
}

Node* Scene::Find(std::string_view path) const { return FindActiveBelow(*root_, path); }

void Scene::Register(std::string name, Builder build) {
  scenes_.push_back({std::move(name), std::move(build)});
}

void Scene::KeepAcrossScenes(Node& node) { node.SetParent(kept_); }

void Scene::LoadIfAsked() {
  if (indexToLoad_ < 0) return;
  // The request is cleared before building, so a `Load` made by the builder or a `loaded` listener
  // stands until the next frame.
  index_ = std::exchange(indexToLoad_, -1);
  const Template& scene = scenes_.at(index_);
  Log("Loading the scene {}", scene.name);
  top_->Destroy();
  // The old scene's files are closed before the new one opens them.
  ReleaseDestroyed();
  root_->AddChild("", [&](Node& top) {
    // Set before building, because a template instantiated there without a parent goes under
    // `top()`, which would otherwise still be the old node.
    top_ = &top;
    scene.build(top);
  });
  loaded.Raise();
}

void Scene::Update(const Action& simulate) {
  LoadIfAsked();
  while (Time::Get().NextStep()) {
    Call(Hook::Step, &Component::OnStep);
    if (simulate) simulate();
    scheduler_->Run(Phase::AfterStep);
  }
  Call(Hook::Frame, &Component::OnFrame);
  scheduler_->Run(Phase::AfterFrameHooks);
  Call(Hook::LateFrame, &Component::OnLateFrame);
  // Nothing is drawn that has not started.
  StartNewComponents();
}

void Scene::EndFrame() {
  scheduler_->Run(Phase::EndOfFrame);
  ReleaseDestroyed();
}

void Scene::StartNewComponents() {
  // `OnStart` may queue more components. The size is read anew each turn, so they start in this
  // same pass.
  for (std::size_t i = 0; i < toStart_.size(); ++i) {
    Component* component = toStart_[i];
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    component->OnStart();
  }
  toStart_.clear();
}

void Scene::Call(Hook hook, void (Component::*function)()) {
  StartNewComponents();
  // By index, because a hook may create components.
  const auto& listeners = listeners_[static_cast<std::size_t>(hook)];
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    // A component that a hook has just created is not started yet, so this round passes it over.
    if (listeners[i]->running_ && listeners[i]->started_) (listeners[i]->*function)();
  }
}

void Scene::Enlist(Component& component) {
  for (std::size_t hook = 0; hook < listeners_.size(); ++hook) {
    if (component.Overrides(static_cast<Hook>(hook))) listeners_[hook].push_back(&component);
  }
}

void Scene::ReleaseDestroyed() {
  // Routines can end without a node dying, so they are swept before the early return.
  scheduler_->Sweep();
  if (deadNodes_.empty() && deadComponents_.empty()) return;
  // The lists hold plain pointers, and `alive()` reads the component, so this must come before the
  // memory is freed.
  for (auto& listeners : listeners_) {
    std::erase_if(listeners, [](const Component* component) { return !component->alive(); });
  }
  deadComponents_.clear();
  deadNodes_.clear();
}

}  // namespace scoopwell
