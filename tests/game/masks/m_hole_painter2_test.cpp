#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/physics/mesh_collider.h"
#include "engine/render/image_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/masks/m_hole_painter2.h"
#include "game/masks/mask_alpha.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

constexpr float kSide = 4;  // metres: 288 pixels of the stage, 9 a texel of the 32-texel guide

// A scratch layer facing the stage's camera, armed, with a scratch effect to copy.
struct HolePainterTest : ::testing::Test {
  HolePainterTest() {
    layer = Layer("PhotoDirt", 0);
    fx = Object::Create("HoleFx");
    fx->SetActive(false);
    painter = layer->AddComponent<mHolePainter2>();
    painter->CurrentCamera = stage.camera;
    painter->holefx = fx;
    painter->isEnabled = true;
    painter->CleaningEnd = [this] { ++cleaned; };
    stage.driver.Frame();
  }
  Object* Layer(const std::string& name, float nearer) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition({0, 0, testing::TouchStage::kPropDepth - nearer});
    o->GetTransform().SetEuler({-90, 0, 0});  // the plane's face toward the camera
    o->GetTransform().SetLocalScale(glm::vec3(kSide));
    o->AddComponent<MeshRenderer>()->Primitive = "plane";
    o->AddComponent<MeshCollider>();
    return o;
  }
  // The screen point over texel (x, y) of the guide, with v growing toward +y in the world.
  glm::vec2 OverTexel(int x, int y) const {
    const float texel = kSide / 32;
    return stage.At(glm::vec2{-kSide / 2 + (x + 0.5f) * texel, -kSide / 2 + (y + 0.5f) * texel});
  }
  int Holes() const { return static_cast<int>(layer->ChildCount()); }

  testing::TouchStage stage;
  Object* layer = nullptr;
  Object* fx = nullptr;
  mHolePainter2* painter = nullptr;
  int cleaned = 0;
};

TEST_F(HolePainterTest, TheFiftySeventhScratchedTexelFadesTheLayerAndReportsOnce) {
  Ref<Object> alive = layer;
  stage.Down(OverTexel(0, 16));
  for (int i = 1; i < 56; ++i) stage.Move(OverTexel(i % 32, 16 + i / 32));
  EXPECT_NEAR(painter->CleaningPercent(), 56.0f / 1024, 1e-6);
  EXPECT_FALSE(painter->IsHiding());
  EXPECT_EQ(Holes(), 56);
  stage.Move(OverTexel(24, 17));
  EXPECT_TRUE(painter->IsHiding());
  stage.driver.Seconds(0.5);
  EXPECT_EQ(cleaned, 0);
  stage.driver.Seconds(0.6);
  EXPECT_EQ(cleaned, 1);
  EXPECT_FALSE(alive);
}

TEST_F(HolePainterTest, AHeldFingerScratchesItsTexelOnce) {
  stage.Down(OverTexel(5, 5));
  stage.driver.Frames(30);
  EXPECT_EQ(Holes(), 1);
  EXPECT_NEAR(painter->CleaningPercent(), 1.0f / 1024, 1e-6);
}

TEST_F(HolePainterTest, WithTheLeftShiftKeyHeldAScratchedTexelIsPutBack) {
  stage.Down(OverTexel(5, 5));
  stage.Up(OverTexel(5, 5));
  ASSERT_NEAR(painter->CleaningPercent(), 1.0f / 1024, 1e-6);
  platform::InputEvent shift;
  shift.type = platform::InputEvent::Type::KeyDown;
  shift.key = platform::Key::LeftShift;
  stage.driver.Platform().GetInput().Push(shift);
  stage.Down(OverTexel(5, 5));
  stage.Move(OverTexel(9, 5));  // an intact texel stays intact
  stage.Up(OverTexel(9, 5));
  EXPECT_EQ(painter->CleaningPercent(), 0);
  EXPECT_EQ(Holes(), 1);  // no effect for a texel put back
  shift.type = platform::InputEvent::Type::KeyUp;
  stage.driver.Platform().GetInput().Push(shift);
  stage.Down(OverTexel(5, 5));
  EXPECT_NEAR(painter->CleaningPercent(), 1.0f / 1024, 1e-6);
}

// A slow device sees a stroke in few frames, far apart: the texels between them are scratched all
// the same, each with its effect, and a stroke seen in many frames scratches no more.
TEST_F(HolePainterTest, AStrokeScratchesEveryTexelOnItsWayInFewFramesOrMany) {
  stage.Down(OverTexel(2, 8));
  stage.Move(OverTexel(7, 8));
  stage.Up(OverTexel(7, 8));
  EXPECT_EQ(Holes(), 6);
  stage.Down(OverTexel(2, 20));
  for (int x = 3; x <= 7; ++x) stage.Move(OverTexel(x, 20));
  stage.Up(OverTexel(7, 20));
  EXPECT_EQ(Holes(), 12);
  EXPECT_NEAR(painter->CleaningPercent(), 12.0f / 1024, 1e-6);
  // Off the layer within one frame, the stroke still rubs up to its edge.
  stage.Down(OverTexel(28, 4));
  stage.Move(OverTexel(40, 4));
  stage.Up(OverTexel(40, 4));
  EXPECT_EQ(Holes(), 16);
  // A new touch elsewhere is no stroke from the last.
  stage.Down(OverTexel(20, 28));
  EXPECT_EQ(Holes(), 17);
}

TEST_F(HolePainterTest, OnlyItsOwnMeshIsScratchedAndOnlyWhileArmed) {
  Layer("Glass", 1);  // in front, another name
  stage.Down(OverTexel(5, 5));
  stage.Up(OverTexel(5, 5));
  EXPECT_EQ(painter->CleaningPercent(), 0);
  EXPECT_EQ(Holes(), 0);
}

TEST_F(HolePainterTest, ADisarmedLayerIsLeftAlone) {
  painter->isEnabled = false;
  stage.Down(OverTexel(5, 5));
  EXPECT_EQ(painter->CleaningPercent(), 0);
}

// A fluffy layer is a soft oval, not a square: bare in the corners, full in the middle, thinning
// between; a rub clears the middle under the finger and leaves a soft, partly cleared ring round it.
TEST(HolePainterSoftCover, IsASoftOvalAndWipesSoftRoundTrails) {
  testing::TouchStage stage;
  Object* layer = Object::Create("CupDust");
  layer->GetTransform().SetPosition({0, 0, testing::TouchStage::kPropDepth});
  layer->GetTransform().SetEuler({-90, 0, 0});
  layer->GetTransform().SetLocalScale(glm::vec3(kSide));
  layer->AddComponent<MeshRenderer>()->Primitive = "plane";
  layer->AddComponent<MeshCollider>();
  auto* painter = layer->AddComponent<mHolePainter2>();
  painter->CurrentCamera = stage.camera;
  painter->soft_cover = true;
  painter->isEnabled = true;
  stage.driver.Frame();

  const Image& cover = painter->Cover();
  const int side = cover.Width();
  const int mid = side / 2;
  EXPECT_EQ(cover.Get(0, 0).a, 0);
  EXPECT_EQ(cover.Get(side - 1, side - 1).a, 0);
  EXPECT_GT(cover.Get(mid, mid).a, 200);
  const int between = cover.Get(mid + side * 2 / 5, mid).a;
  EXPECT_GT(between, 0);
  EXPECT_LT(between, cover.Get(mid, mid).a);

  stage.Down(stage.At(glm::vec2{0, 0}));
  EXPECT_EQ(cover.Get(mid, mid).a, 0);
  const float brush = mHolePainter2::kBrushRadius * mHolePainter2::kPictureTexels;
  const int ring = cover.Get(mid + static_cast<int>(brush), mid).a;
  EXPECT_GT(ring, 0);
  EXPECT_LT(ring, 255);
}

// Any layer's brush is soft and round: a rub bares the middle under the finger, thins out over a
// rim near the brush's edge, and leaves the cover whole beyond it, along and across the stroke.
TEST_F(HolePainterTest, TheBrushIsSoftAndRound) {
  const Image& cover = painter->Cover();
  const glm::vec2 centre = glm::vec2(cover.Width()) * 0.5f;
  stage.Down(stage.At(glm::vec2{0, 0}));
  stage.driver.Frame();
  const float brush = mHolePainter2::kBrushRadius * mHolePainter2::kPictureTexels;
  const int mid = static_cast<int>(centre.x);
  for (const glm::ivec2 direction : {glm::ivec2{1, 0}, glm::ivec2{0, 1}}) {
    auto at = [&](float reach) {
      const glm::ivec2 p = glm::ivec2(mid) + direction * static_cast<int>(brush * reach);
      return static_cast<int>(cover.Get(p.x, p.y).a);
    };
    EXPECT_EQ(at(0), 0);
    EXPECT_GT(at(0.9f), 0) << "the rim thins out, it does not end in a hard edge";
    EXPECT_LT(at(0.9f), at(1.1f));
    EXPECT_LT(at(1.1f), 255);
    EXPECT_EQ(at(1.6f), 255);
  }
}

// Dust 4 m wide facing the stage's camera, its mask stamped by a 16 x 16 eraser: a fifth of the
// 80-texel mask either way, 4 % of it a stamp.
struct MaskAlphaTest : ::testing::Test {
  static constexpr int kStamp = 16;
  MaskAlphaTest() {
    ImageLibrary::Get().Add("test/eraser.png", Image(kStamp, kStamp, Image::Texel(255, 255, 255, 255)));
    dust = Object::Create("Dust");
    dust->GetTransform().SetPosition({0, 0, testing::TouchStage::kPropDepth});
    dust->GetTransform().SetEuler({-90, 0, 0});
    dust->GetTransform().SetLocalScale(glm::vec3(kSide));
    renderer = dust->AddComponent<MeshRenderer>();
    renderer->Primitive = "plane";
    Object* holder = Object::Create("Mask");
    holder->SetActive(false);
    mask = holder->AddComponent<MaskAlpha>();
    mask->dust = dust;
    mask->currentCamera = stage.camera;
    mask->eraser = "test/eraser.png";
    mask->CleaningEnd = [this] { ++cleaned; };
    holder->SetActive(true);
    stage.driver.Frame();
  }
  // The world point over mask texel (x, y).
  static glm::vec3 OverTexel(float x, float y) {
    return {-kSide / 2 + x * kSide / 80, -kSide / 2 + y * kSide / 80, testing::TouchStage::kPropDepth};
  }
  float Stamped() const { return mask->CleaningPercent(mask->MaskTexture()); }
  float DustAlpha() const { return renderer->Material.Colour("tint", glm::vec4(1)).a; }

  testing::TouchStage stage;
  Object* dust = nullptr;
  MeshRenderer* renderer = nullptr;
  MaskAlpha* mask = nullptr;
  int cleaned = 0;
};

TEST_F(MaskAlphaTest, RubsStampTheMaskAndAShareOfExactlySixTenthsFadesTheDustOnce) {
  mask->OnClick(OverTexel(8, 8));
  stage.driver.Frame();
  EXPECT_EQ(Stamped(), 0) << "a rub before the mask is armed";

  mask->StartMask();
  stage.driver.Frame();  // the mask is cleared at its first drawing
  // A 5 x 3 grid of stamps side by side covers 80 x 48 texels, 0.6 of the mask, at the last one.
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 5; ++i) {
      if (i == 4 && j == 2) {
        EXPECT_FALSE(mask->image_showing);
      }
      mask->OnClick(OverTexel(8 + kStamp * i, 8 + kStamp * j));
      stage.driver.Frame();
      stage.driver.Frame();  // a finger held still stamps its place again: nothing more is rubbed
      EXPECT_NEAR(Stamped(), 0.04f * float(i + 1 + 5 * j), 1e-6);
    }
  }
  EXPECT_TRUE(mask->image_showing);

  mask->OnClick(OverTexel(40, 70));  // while the dust fades: no stamp, no new fade
  stage.driver.Seconds(0.5);
  EXPECT_NEAR(Stamped(), 0.6f, 1e-6);
  EXPECT_NEAR(DustAlpha(), 0.5f, 0.05f);
  EXPECT_EQ(cleaned, 0);
  stage.driver.Seconds(0.6);
  EXPECT_EQ(cleaned, 1);
  EXPECT_TRUE(mask->image_shown);
  EXPECT_FALSE(mask->is_ready);
  EXPECT_FLOAT_EQ(DustAlpha(), 0);

  mask->StartMask();  // armed again: opaque dust over a clean mask
  stage.driver.Frame();
  EXPECT_FLOAT_EQ(DustAlpha(), 1);
  EXPECT_EQ(Stamped(), 0);
  EXPECT_EQ(cleaned, 1);
}

TEST_F(MaskAlphaTest, OnlyRubsOnTheDustCountAndThePictureMaskFollowsTheFinger) {
  mask->StartMask();
  stage.driver.Frame();
  mask->OnClick(OverTexel(-20, 40));  // beside the dust
  stage.driver.Frame();
  EXPECT_FALSE(mask->newHolePosition);
  EXPECT_EQ(Stamped(), 0);

  Object* holder = Object::Create("PictureMask");
  auto* picture = holder->AddComponent<MaskAlphaPicture>();
  picture->dust = dust;
  picture->currentCamera = stage.camera;
  picture->eraser = "test/eraser.png";
  stage.driver.Frame();
  picture->StartMask();
  stage.driver.Frame();
  stage.Down(stage.At(glm::vec2(OverTexel(40, 40))));
  ASSERT_TRUE(picture->newHolePosition);
  EXPECT_NEAR(picture->newHolePosition->x, 40, 0.5f);
  EXPECT_NEAR(picture->newHolePosition->y, 40, 0.5f);
  EXPECT_NEAR(picture->CleaningPercent(picture->MaskTexture()), 0.04f, 1e-6);
  stage.Up(stage.At(glm::vec2(OverTexel(40, 40))));
}

}  // namespace
}  // namespace engine
