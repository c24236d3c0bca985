#include "engine/render/blob_shadow.h"

#include <gtest/gtest.h>

#include "engine/frame_driver.h"
#include "engine/render/scene_frame.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// The shadow's blobs grow and shrink with the thing: a hat that pops out of nothing casts no
// shadow before it is there.
TEST(BlobShadowTest, SizesWithItsObjectAndVanishesWithIt) {
  testing::FrameDriver driver;
  Object* parent = Object::Create("HatRoot");
  Object* hat = Object::Create("Hat");
  hat->SetParent(parent, false);
  BlobShadow* shadow = hat->AddComponent<BlobShadow>();
  shadow->Radius = 0.3f;
  struct Case {
    float scale;
    size_t sprites;
    float widest;  // half width of the wide blob
  };
  for (const Case& c : {Case{1, 2, 0.66f}, Case{2, 2, 1.32f}, Case{0, 0, 0}}) {
    parent->GetTransform().SetLocalScale(glm::vec3(c.scale));
    SceneFrame out;
    shadow->Collect(out);
    ASSERT_EQ(out.frame.sprites.size(), c.sprites) << "at scale " << c.scale;
    if (c.sprites) {
      EXPECT_NEAR(out.frame.sprites[0].axis_u.x, c.widest, 1e-5f) << "at scale " << c.scale;
    }
  }
}

}  // namespace
}  // namespace engine
