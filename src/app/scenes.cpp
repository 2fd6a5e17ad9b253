#include "app/scenes.h"

#include "platform/scene/scene.h"

namespace scoopwell {
namespace {

void BuildLoadingScene(Node&) {}

void BuildGameScene(Node&) {}

}  // namespace

void RegisterScenesAndTemplates() {
  Scene::Get().Register("Loading", BuildLoadingScene);
  Scene::Get().Register("Game", BuildGameScene);
}

}  // namespace scoopwell
