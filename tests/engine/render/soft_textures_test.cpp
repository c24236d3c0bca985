#include "engine/render/soft_textures.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Image& Texture(const char* name) {
  const TextureRef ref = SoftTexture(name);
  EXPECT_TRUE(std::holds_alternative<const Image*>(ref)) << name;
  return *std::get<const Image*>(ref);
}

// A sparkle reads as a twinkle, not a blurred dot: along its rays it still shines where, at the
// same distance on a diagonal, it is already clear; and it fades to nothing at its edges.
TEST(SoftTextures, ASparkleShinesAlongItsRaysAndNotBetweenThem) {
  const Image& sparkle = Texture("sparkle");
  const int n = sparkle.Width(), mid = n / 2;
  EXPECT_GT(sparkle.Get(mid, mid).a, 240);
  const int out = n * 3 / 10;  // 0.6 of the half-width from the middle
  for (auto [x, y] : {std::pair{mid + out, mid}, std::pair{mid - out, mid}, std::pair{mid, mid + out},
                      std::pair{mid, mid - out}})
    EXPECT_GT(sparkle.Get(x, y).a, 20) << x << "," << y;
  const int diagonal = out * 7 / 10;
  EXPECT_EQ(sparkle.Get(mid + diagonal, mid + diagonal).a, 0);
  EXPECT_EQ(sparkle.Get(0, mid).a, 0);
  EXPECT_EQ(sparkle.Get(0, 0).a, 0);
  // The round ones stay as they were.
  EXPECT_GT(Texture("glow").Get(mid + diagonal, mid + diagonal).a, 0);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(SoftTexture("no such")));
}

}  // namespace
}  // namespace engine
