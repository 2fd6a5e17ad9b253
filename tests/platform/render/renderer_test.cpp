/*
 * Draws small scenes into an offscreen window and reads single pixels back. The fixture's camera
 * looks along z from -20, so a smaller z is nearer to it. Tests place surfaces, ask for the colour
 * at a point in the world and compare it within a tolerance. Some close the window and open
 * another, after which the renderer has to rebuild what it kept in the old graphics context.
 */
#include "platform/render/renderer.h"

#include "platform/base/device.h"
#include "platform/base/package.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/noise.h"
#include "platform/render/painter.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/scene_fixture.h"
#include "platform/ui/brush.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Unlit, so that the expected colours do not depend on any light.
MaterialPtr Flat(Color color, Blend blend = Blend::Opaque) {
  return Share(Material{.color = color, .unlit = true, .blend = blend});
}

testing::AssertionResult Near(Color actual, Color expected) {
  // 0.04 is about 10 of 255 levels, which leaves room for the rounding of 8-bit pixels and the
  // losses of JPEG.
  if (glm::distance(ToVec4(actual), ToVec4(expected)) < 0.04f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.ToHex() << " is not " << expected.ToHex();
}

class RendererTest : public SceneFixture {
 protected:
  RendererTest() {
    device.screenSize = {96, 128};
    window = Window::OpenOffscreen(device.screenSize);
    camera.node().SetPosition({0, 0, -20});
  }

  MeshRenderer& AddSquare(MaterialPtr material, Vec3 at = {}, float side = 6) {
    return AddModel(scene.top(), "Square", Share(shapes::Quad(Vec2(side))), std::move(material),
                    at);
  }

  Color ColorAt(Vec3 world, const Renderer::Overlay& overlay = {}) {
    renderer.Draw(overlay);
    const Bitmap frame = renderer.Capture();
    const Vec3 pixel = camera.WorldToScreen(world);
    // Screen y counts from the bottom and bitmap rows from the top, hence the flip. The frame is
    // empty when no window is open.
    return frame.empty() ? kClear : frame.at(pixel.x, frame.height() - pixel.y).color();
  }

  Device device{{}};
  // Declared before the renderer and so destroyed after it, while the context still exists.
  std::unique_ptr<Window> window;
  Renderer renderer;
  Camera& camera = scene.top().AddChild("Camera").Add<Camera>();
};

TEST_F(RendererTest, ThingsShowWhereATurnedCameraSaysTheyAre) {
  camera.node().SetRotation(FromEuler({-10, 8, 20}));
  const Vec3 place(6, 7, 2);
  AddSquare(Flat(kRed), place, 1);
  EXPECT_TRUE(Near(ColorAt(place), kRed));
  const Vec3 pixel = camera.WorldToScreen(place);
  EXPECT_LT(glm::distance(camera.ScreenToWorld(pixel), place), 0.001f);
  const Ray ray = camera.ScreenRay(XY(pixel));
  // For a direction of length 1 this cross product is as long as the distance from the place to
  // the ray.
  EXPECT_LT(glm::length(glm::cross(place - ray.origin, ray.direction)), 0.001f);
}

TEST_F(RendererTest, SurfacesCoverEachOtherByDepthAndLayerAtEveryQuality) {
  // The nearest glass is added first but has to be blended last: red under half blue gives {0.5,
  // 0, 0.5}, and half green over that gives {0.25, 0.5, 0.25}. Each white square must stay unseen,
  // being behind the red one, turned away from the camera, or on a layer outside the mask. The red
  // one is mirrored, which reverses its winding, and must still show its front.
  AddSquare(Flat(kGreen.WithAlpha(0.5f), Blend::Transparent), {0, 0, -2});
  AddSquare(Flat(kBlue.WithAlpha(0.5f), Blend::Transparent), {0, 0, -1});
  AddSquare(Flat(kRed)).node().SetScale({-1, 1, 1});
  AddSquare(Flat(kWhite), {0, 0, 1});
  AddSquare(Flat(kWhite), {0, 0, -3}).node().SetRotation(FromEuler({0, 180, 0}));
  AddSquare(Flat(kWhite), {0, 0, -4}).node().SetLayer(5);
  camera.layerMask = 1;
  for (const Quality quality : {Quality::High, Quality::Low, Quality::Medium}) {
    renderer.quality = quality;
    EXPECT_TRUE(Near(ColorAt({}), {0.25f, 0.5f, 0.25f}));
  }
}

TEST_F(RendererTest, EditsShowAndSurviveANewContext) {
  const MaterialPtr shared = Flat(kRed);
  shared->texture = Texture::From(Bitmap(2, 2, kWhite));
  MeshRenderer& square = AddSquare(shared);
  EXPECT_TRUE(Near(ColorAt({}), kRed));

  // material() gives this square a material of its own, so the shared one stays red. The mesh is
  // then changed in place, and the renderer has to notice both edits after it has already drawn
  // the old state.
  square.material().color = kGreen;
  *square.mesh = square.mesh->Placed({.position = {0, 8, 0}});
  EXPECT_TRUE(Near(ColorAt({0, 8, 0}), kGreen));
  EXPECT_EQ(shared->color, kRed);

  window.reset();
  // Textures and buffers went with the old context, so the square can only show if they are made
  // again from the data in memory.
  window = Window::OpenOffscreen(device.screenSize);
  EXPECT_TRUE(Near(ColorAt({0, 8, 0}), kGreen));
  window.reset();
  EXPECT_TRUE(Near(ColorAt({}), kClear));
}

TEST_F(RendererTest, AGeneratedTextureIsMadeAgainForANewContext) {
  int made = 0;
  const MaterialPtr shared = Flat(kWhite);
  shared->texture = Texture::Generated([&made] {
    ++made;
    return Bitmap(3, 2, kRed);
  });
  AddSquare(shared);
  const auto anew = [this] {
    window.reset();
    window = Window::OpenOffscreen(device.screenSize);
  };
  EXPECT_TRUE(Near(ColorAt({}), kRed));
  anew();
  EXPECT_TRUE(Near(ColorAt({}), kRed));
  // The generator runs once for each context.
  EXPECT_EQ(made, 2);
}

TEST_F(RendererTest, EachPartTakesItsMaterialAndExtraOnesCoatTheLast) {
  MeshRenderer& model = AddSquare(nullptr);
  model.mesh->BeginPart().Append(shapes::Quad(Vec2(4)), {.position = {0, 8, 0}});
  // Three materials meet two parts: the first two go to one part each, and the third is drawn over
  // the last part, where green plus blue gives {0, 1, 1}.
  model.SetMaterials({Flat(kRed), Flat(kGreen), Flat(kBlue, Blend::Additive)});
  EXPECT_TRUE(Near(ColorAt({}), kRed));
  EXPECT_TRUE(Near(ColorAt({0, 8, 0}), {0, 1, 1}));
}

TEST_F(RendererTest, ShadowsFallToTheLowerRightAtHighQualityOnlyAndAreNotBlack) {
  Light& sun = scene.top().AddChild("Sun").Add<Light>();
  sun.node().SetRotation(FromEuler(Light::kFromUpperLeft));
  sun.castsShadows = true;
  AddSquare(nullptr, {}, 30);
  const Vec3 shadow(3, -4, 0);
  // The caster stands 8 units back towards the sun from the chosen point, so its shadow falls
  // exactly there.
  AddSquare(nullptr, shadow - sun.node().forward() * 8.f, 3);
  const Color open = ColorAt({-5, -8, 0});
  EXPECT_GT(open.r, 0.9f);
  EXPECT_NEAR(ColorAt(shadow).r, 0.65f, 0.15f);
  for (const Quality lower : {Quality::Medium, Quality::Low}) {
    renderer.quality = lower;
    EXPECT_TRUE(Near(ColorAt(shadow), open));
  }
  // What the lower qualities let go of is made again.
  renderer.quality = Quality::High;
  EXPECT_NEAR(ColorAt(shadow).r, 0.65f, 0.15f);
}

TEST_F(RendererTest, ABumpIsBrightOnItsUpperLeft) {
  // A cone with its peak in the middle, so its left and upper slopes face the light.
  const auto bump = [](Vec2 uv) { return -glm::distance(uv, Vec2(0.5f)); };
  AddSquare(Share(Material{.normalMap = Texture::From(noise::NormalMap(32, 0.6f, bump))}), {}, 12);
  EXPECT_GT(ColorAt({-3, 0, 0}).b, ColorAt({3, 0, 0}).b + 0.1f);
  EXPECT_GT(ColorAt({0, 3, 0}).b, ColorAt({0, -3, 0}).b + 0.1f);
}

TEST_F(RendererTest, TheOverlayIsUprightClippedAndFreeOfDarkFringes) {
  camera.background = kRed;
  Bitmap upperHalf(1, 2, kClear);
  upperHalf.at(0, 0) = Pixel::From(kWhite);
  const auto overlay = [&](Painter& painter) {
    painter.SetClip(Rect{{0, 0}, {60, 128}});
    const Vec2 size = device.screenSize;
    painter.Quad(Texture::From(upperHalf), {{{{0, 0}, {0, 0}, kWhite},
                                             {{0, size.y}, {0, 1}, kWhite},
                                             {size, {1, 1}, kWhite},
                                             {{size.x, 0}, {1, 0}, kWhite}}});
  };
  EXPECT_TRUE(Near(ColorAt({0, 9, 0}, overlay), kWhite));
  // The centre lies halfway between the white texel and the clear one, so half white over red
  // gives {1, 0.5, 0.5}. Colour has to be weighted by alpha before it is filtered, or the clear
  // texel's own colour would tint the edge.
  EXPECT_TRUE(Near(ColorAt({}, overlay), {1, 0.5f, 0.5f}));
  EXPECT_TRUE(Near(ColorAt({0, -9, 0}, overlay), kRed));
  // This point is to the right of the clip, which ends at pixel 60 of 96.
  EXPECT_TRUE(Near(ColorAt({6, 9, 0}, overlay), kRed));
}

TEST_F(RendererTest, ASpriteHangsOnItsPivotAndMirrorsWithANegativeSide) {
  SpriteRenderer& sprite = AddSprite(scene.top(), "Coin", "Icons/Coin", Vec2(6));
  sprite.color = kRed;
  sprite.pivot = {0, 0};
  for (const float side : {1, -1}) {
    // With the pivot in the corner, side 1 spans x from 0 to 6 and side -1 from -6 to 0, so the
    // opposite side must stay empty.
    sprite.size.x = 6 * side;
    const Color middle = ColorAt({3 * side, 3, 0});
    EXPECT_GT(middle.r, 0.5f);
    EXPECT_EQ(middle.g, 0);
    EXPECT_TRUE(Near(ColorAt({-3 * side, 3, 0}), kBlack));
    EXPECT_TRUE(Near(ColorAt({3 * side, -3, 0}), kBlack));
  }
}

TEST_F(RendererTest, ASlicedPictureKeepsItsCornersWhileItsMiddleStretches) {
  Image& image = scene.top().AddChild("Panel").Add<Image>();
  image.SetPicture("Icons/Coin");
  image.keepAspect = false;
  const Vec2 size = image.picture().size() * 8.f;
  RectTransform::Of(image.node()).SetPlacement({.sizeDelta = size});
  DiscCache discs;
  const auto overlay = [&](Painter& painter) {
    const Mat4 centered = glm::translate(Mat4(1), Vec3(device.screenSize / 2.f, 0));
    image.Draw(Brush(painter, discs, glm::scale(centered, Vec3(device.screenSize / size, 1)), 1));
  };
  // Towards the corner, where a round picture that is merely stretched leaves a gap.
  const Vec3 corner = camera.ScreenToWorld({device.screenSize * 0.9f, 20});
  EXPECT_TRUE(Near(ColorAt(corner, overlay), kBlack));
  // The panel is 8 times the picture's size, so unscaled corners of 0.45 take up only 0.45 / 8, or
  // about 6 percent, at each end. The point at 90 percent now falls in the stretched middle and is
  // filled, while the outermost pixel keeps the round corner's gap.
  image.sliceBorder = image.picture().size().x * 0.45f;
  EXPECT_GT(ColorAt(corner, overlay).r, 0.5f);
  EXPECT_TRUE(Near(ColorAt(camera.ScreenToWorld({0.5f, 0.5f, 20}), overlay), kBlack));
}

TEST_F(RendererTest, ATrailFollowsItsNodeAndRunsOut) {
  TrailRenderer& trail = scene.top().AddChild("Air").Add<TrailRenderer>();
  for (int x = -4; x <= 4; ++x) {
    trail.node().SetPosition({x, 0, 0});
    RunFrames(1);
  }
  EXPECT_TRUE(Near(ColorAt({}), kWhite));
  // The node stands still from here on, so the trail gets no new points while the old ones run
  // out.
  RunFrames(15);
  EXPECT_TRUE(Near(ColorAt({}), kBlack));
}

TEST_F(RendererTest, ParticlesFlyWaitWhilePausedAndDie) {
  auto& emitter = scene.top().AddChild("Sparks").Add<ParticleEmitter>(ParticleStyle{
      .burst = 5, .spread = 0, .speed = 12, .size = 4, .colors = {kGreen}, .colorOverLife = {}});
  emitter.Play();
  RunFrames(30);
  emitter.Pause();
  RunFrames(60);
  // 30 frames at 12 units a second bring the particles 6 up, and the 60 paused frames must add
  // neither distance nor age.
  EXPECT_TRUE(Near(ColorAt({0, 6, 0}), kGreen));
  emitter.Play();
  RunFrames(35);
  EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(RendererTest, AMissingShaderIsLoggedOnceAndTheRestIsDrawn) {
  const LogCapture log;
  AddSquare(Share(Material{.shader = "nonesuch"}), {0, 0, -1});
  AddSquare(Flat(kRed));
  renderer.Draw();
  EXPECT_TRUE(Near(ColorAt({}), kRed));
  // ColorAt draws a second time, so one message means that the failure is remembered between
  // frames. The square that fails is the nearer one, and it must not hide the red one.
  EXPECT_EQ(log.Count("nonesuch.frag does not compile"), 1);
}

TEST(PictureTest, IsRasterisedInStepsAndOnlyTheConstructorReportsAMissingOne) {
  const Picture coin("Icons/Coin");
  // Nearby sizes share one raster, here of 128 pixels, so a picture that changes size a little is
  // not drawn anew each time.
  EXPECT_EQ(coin.TextureFor(Vec2(110)), coin.TextureFor(Vec2(120)));
  EXPECT_EQ(coin.TextureFor(Vec2(120))->bitmap().size(), Vec2(128));

  package::ForgetMissing();
  // Find may be used to ask whether a picture exists, so its failure must not enter the shared
  // list of missing things, while the constructor's does.
  EXPECT_FALSE(Picture::Find("Quiet"));
  EXPECT_FALSE(Picture("Loud"));
  EXPECT_EQ(package::Missing(), std::set<std::string>{"picture Loud"});
  package::ForgetMissing();
}

TEST(BitmapTest, SurvivesPngAndJpegAndRefusesOtherBytes) {
  const Bitmap bitmap = Bitmap::Paint(33, 64, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kBlue; });
  for (const std::string& bytes : {bitmap.EncodePng(), bitmap.EncodeJpeg(99)}) {
    const Bitmap decoded = Bitmap::Decode(bytes).value();
    EXPECT_EQ(decoded.size(), bitmap.size());
    // Row 2 is near the top, where uv.y is large. Both samples keep well away from the border at
    // row 32, where JPEG may mix the colours.
    EXPECT_TRUE(Near(decoded.at(30, 2).color(), kRed));
    EXPECT_TRUE(Near(decoded.at(2, 60).color(), kBlue));
  }
  EXPECT_FALSE(Bitmap::Decode(""));
  EXPECT_FALSE(Bitmap::Decode("<html>Not found</html>"));
}

}  // namespace
}  // namespace scoopwell
