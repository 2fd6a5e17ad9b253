// The game scene's cache of templates, and its pools of spare copies.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class PrefabManager : public Component {
 public:
  static inline Ref<PrefabManager> instance;

  // Null when there is none of that name.
  const Template* getPrefab(std::string_view name);
  // A new copy, as `Template::Instantiate` makes it; null when there is no such template.
  Node* GetInstance(std::string_view name, Node* parent = nullptr,
                    std::optional<Vec3> position = std::nullopt);

  // The oldest spare copy, still inactive, or else a new one.
  Node* GetPooledInstance(std::string_view name);
  // Tops the pool up to `quantity` spare copies.
  void PreparePool(std::string_view name, int quantity);
  void ReturnToPool(std::string_view name, Node& object);

  void preloadPrefabs(const std::vector<std::string>& names);
  // These two leave the pools alone.
  void unloadPrefabs(const std::vector<std::string>& names);
  void clearCache() { prefabs_.clear(); }

  void OnCreate() override { instance = this; }

 private:
  std::map<std::string, const Template*, std::less<>> prefabs_;
  std::map<std::string, std::deque<Ref<Node>>, std::less<>> pooledPrefabs_;
};

}  // namespace scoopwell
