/*
 * Checks that a skin changes how a ball looks and not how it plays. Each test stores a skin in
 * PlayerData before it calls Play, then looks up nodes under the ball's model by name. Pictures
 * are compared by a coarse grid of their colours, so two files with different names but the same
 * drawing count as a repeat.
 */
#include "play/templates/ball_looks.h"

#include <set>

#include "data/player_data.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "play/ball/ball_fixture.h"
#include "play/ball/eye_script.h"

namespace scoopwell {
namespace {

using BallLooksTest = BallFixture;

// A coarse grid of a picture's colours, to tell it from the others.
std::string Fingerprint(const std::string& name) {
  const Picture picture = Picture::Find(name);
  EXPECT_TRUE(picture) << name;
  // A picture that is not found fails here and yields an empty string, so a second one would be
  // reported as a repeat too.
  if (!picture) return {};
  const TexturePtr texture = picture.Decal(32);
  const Bitmap& bitmap = texture->bitmap();
  std::string colors;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) colors += bitmap.at(x, y).color().ToHex();
  }
  return colors;
}

TEST_F(BallLooksTest, EverySkinHasItsOwnPicturesAndLookButThePlainBallsColourAndPhysics) {
  // Lives outside the loop, so that a skin's pictures are compared with those of all the skins
  // before it.
  std::set<std::string> pictures;
  Color plainColor;
  Vec3 plainRest;
  for (int number = 0; number < kSkinCount; ++number) {
    const auto skin = static_cast<Skin>(number);
    const std::string name(SkinName(skin));
    SCOPED_TRACE(name);
    const BallLook look = LookOf(skin);
    std::vector<std::string> names{"Skins/" + name, "Skins/" + name + "Outline"};
    if (skin != Skin::Ball && !look.pattern) names.push_back(look.markings);
    for (const std::string& picture : names) {
      EXPECT_TRUE(pictures.insert(Fingerprint(picture)).second) << picture << " is a repeat";
    }

    PlayerData::SetSkinID(skin);
    Play(TwoBalls());
    // The markings hang under the face where the look has one, and straight under the model
    // otherwise. They must exist exactly when the look names some.
    const Node* markings = ball().model->Find(look.hasFace ? "Face/Markings" : "Markings");
    EXPECT_EQ(markings != nullptr, !look.markings.empty());
    // Each skin gets the same throw, and after 0.2 seconds must be within 0.01 of where the plain
    // ball was.
    Throw(ball(), {14, 45}, {6, 3});
    Drive("wait 0.2");
    // The plain ball has to come first in the loop, because the later skins are measured against
    // the values stored here.
    if (skin == Skin::Ball) {
      plainColor = ball().renderer->material().color;
      plainRest = ball().node().position();
    }
    EXPECT_EQ(ball().renderer->material().color, plainColor);
    EXPECT_NEAR(glm::distance(ball().node().position(), plainRest), 0, 0.01f);
  }
}

// Its film stays upright and drifts while the ball rolls; a pool ball's number rolls with it.
TEST_F(BallLooksTest, TheMarbleBallsFilmDriftsUprightAsItRolls) {
  for (const Skin skin : {Skin::MarbleBall, Skin::Poolball}) {
    SCOPED_TRACE(SkinName(skin));
    PlayerData::SetSkinID(skin);
    Play(TwoBalls());
    const auto& film = *ball().model->Find("Markings")->Get<MeshRenderer>();
    Throw(ball(), {14, 45}, {12, 3});
    Drive("wait 1");
    // Taken after a second of rolling, so the comparison below covers the drift of the next second
    // alone.
    const Vec2 offset = film.sharedMaterials().front()->offset;
    Drive("wait 1");
    const bool drifts = skin == Skin::MarbleBall;
    // Both checks turn round with the skin. The marble's film keeps its right side at (1, 0, 0)
    // while its texture offset moves by more than 0.05; the pool ball's markings turn and their
    // offset stays.
    EXPECT_EQ(glm::distance(film.node().right(), Vec3(1, 0, 0)) < 0.001f, drifts);
    EXPECT_EQ(glm::distance(film.sharedMaterials().front()->offset, offset) > 0.05f, drifts);
  }
}

// The first blink comes within five seconds, and shows each picture of the eye.
TEST_F(BallLooksTest, AFacelessBallsCarvedEyesBlinkTogether) {
  PlayerData::SetSkinID(Skin::Ball);
  Play(TwoBalls());
  EXPECT_EQ(ball().model->Find("Eyes"), nullptr);

  PlayerData::SetSkinID(Skin::Pumpkin);
  Play(TwoBalls());
  Node* eyesNode = ball().model->Find("Eyes");
  ASSERT_NE(eyesNode, nullptr);
  const EyeScript& eyes = *eyesNode->Get<EyeScript>();
  std::set<std::string> seen;
  // 360 steps of 0.016 seconds make 5.76 seconds, long enough for the first blink. Steps this
  // short are needed to see the half shut picture, which a longer wait could jump over.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Drive("wait 0.016");
    ASSERT_EQ(eyes.leftEye->picture, eyes.rightEye->picture);
    seen.insert(eyes.leftEye->picture.name());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Face/CarvedOpen", "Face/CarvedHalf", "Face/CarvedShut"}));
}

}  // namespace
}  // namespace scoopwell
