// Draws one camera's list into the current target. Each surface gets a variant of its shader with
// only the features that it uses, compiled when it is first needed.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"

namespace scoopwell {

class Gpu;
class Light;
class ShadowMap;

// Each may be null.
struct Lighting {
  const Light* sun = nullptr;
  const Light* spot = nullptr;
  const ShadowMap* shadows = nullptr;
};

class ScenePass {
 public:
  explicit ScenePass(const Gpu& gpu) : gpu_(gpu) {}

  void Draw(const DrawList& list, const Lighting& lighting);
  // For when the lights change for good. Those that are needed again are compiled again.
  void ForgetVariantsLitBySpotOrShadows();

 private:
  struct Variant {
    Program program;
    int lastPass = 0;  // The pass whose camera and lights it holds.
  };

  Variant& VariantFor(const std::string& shader, unsigned features);
  void SetMaterial(Program& program, const Material& material) const;

  const Gpu& gpu_;
  std::map<std::pair<unsigned, std::string>, Variant> variants_;
  int pass_ = 0;
};

}  // namespace scoopwell
