// A burst of stars that fly out of a rectangle on the canvas.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class AudioSource;
class RectTransform;

class StarParty : public Component {
 public:
  void Show();
  // Also scales the burst's own node.
  void Show(float newSize);

  void OnEnable() override;

  int amount = 20;
  // The stars' top speed, and so their life, is in proportion to both.
  float maxSpeed = 1;
  float size = 1;
  bool playOnEnable = false;
  // For a burst made at a place on the board: it moves to that place on the in-level screen.
  bool moveOnEnable = false;

  // Builds one star, with its `StarParticle`.
  Builder starTemplate;
  // Holds the stars.
  Node* parentTRN = nullptr;
  // They start from its outline.
  RectTransform* partyTRN = nullptr;
  // Optional.
  AudioSource* audioSource = nullptr;
};

}  // namespace scoopwell
