// The level editor: whether it is on, its mode, and what is selected in it. It exists in every game
// scene, so play objects may read it at any time.
#pragma once

#include <memory>

#include "platform/base/named_enum.h"
#include "platform/scene/node.h"

namespace scoopwell {

struct BallItem;
struct Obstacle;

// The first three are chosen by the designer; the rest are notices that stand in for `Edit`.
SCOOPWELL_NAMED_ENUM(EditorMode, Play, Edit, Publish, InReview, NotAllowed, Ready, Deleted);
// Stored by number.
SCOOPWELL_NAMED_ENUM(Difficulty, Undefined, Easy, Medium, Hard);

class LevelEditor : public Component {
 public:
  using EditorMode = scoopwell::EditorMode;
  using Difficulty = scoopwell::Difficulty;

  static inline Ref<LevelEditor> instance;

  // Both are false in a scene that has no editor.
  static bool IsOn() { return instance && instance->levelEditorEnabled; }
  static bool IsEditing() { return instance && instance->editorMode == EditorMode::Edit; }

  void CleanUpLevelHandles() { handles->DestroyChildren(); }

  void OnCreate() override;

  bool levelEditorEnabled = false;
  EditorMode editorMode = EditorMode::Play;
  std::shared_ptr<Obstacle> selectedObstacle;
  std::shared_ptr<BallItem> selectedBall;
  std::shared_ptr<BallItem> selectedBasket;
  // Holds every editing handle.
  Ref<Node> handles;
};

}  // namespace scoopwell
