/*
 * Finds templates by name and remembers them, and keeps queues of inactive copies for reuse.
 * Copies are taken from the front of a queue and returned to its back; when none is left, a new
 * one is made from the cached template.
 */
#include "core/prefab_manager.h"

namespace scoopwell {

const Template* PrefabManager::getPrefab(std::string_view name) {
  if (const auto cached = prefabs_.find(name); cached != prefabs_.end()) return cached->second;
  const Template* prefab = Templates::Get().Find(name);
  // A miss is not remembered, so a template registered later can still be found.
  if (prefab) prefabs_.emplace(name, prefab);
  return prefab;
}

Node* PrefabManager::GetInstance(std::string_view name, Node* parent,
                                 std::optional<Vec3> position) {
  const Template* prefab = getPrefab(name);
  return prefab ? &prefab->Instantiate(parent, std::move(position)) : nullptr;
}

Node* PrefabManager::GetPooledInstance(std::string_view name) {
  const auto pool = pooledPrefabs_.find(name);
  while (pool != pooledPrefabs_.end() && !pool->second.empty()) {
    Node* spare = pool->second.front();
    pool->second.pop_front();
    // A spare destroyed while it waited has become null; it is dropped and the next one is tried.
    if (spare) return spare;
  }
  return GetInstance(name);
}

void PrefabManager::PreparePool(std::string_view name, int quantity) {
  const Template* prefab = getPrefab(name);
  if (!prefab) return;
  auto& pool = pooledPrefabs_[std::string(name)];
  // Copies that are lent out don't count. With 2 entries waiting and a `quantity` of 5, 3 are
  // made.
  while (std::ssize(pool) < quantity) {
    Node& spare = prefab->Instantiate(&node());
    spare.SetActive(false);
    pool.push_back(spare);
  }
}

void PrefabManager::ReturnToPool(std::string_view name, Node& object) {
  const auto pool = pooledPrefabs_.find(name);
  // Only `PreparePool` creates a pool. Without one, the object is merely switched off.
  if (pool != pooledPrefabs_.end()) pool->second.push_back(object);
  object.SetActive(false);
}

void PrefabManager::preloadPrefabs(const std::vector<std::string>& names) {
  for (const std::string& name : names) getPrefab(name);
}

void PrefabManager::unloadPrefabs(const std::vector<std::string>& names) {
  for (const std::string& name : names) prefabs_.erase(name);
}

}  // namespace scoopwell
