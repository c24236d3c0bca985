#include "engine/render/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include "render_fixture.h"
#include "test_scene.h"

namespace engine::testing {
namespace {

constexpr glm::vec4 kClear{0.1f, 0.2f, 0.3f, 1};

// A camera 5 m in front of the origin, looking at it along +z.
View FrontCamera() {
  View camera;
  camera.position = {0, 0, -5};
  camera.LookAt({0, 0, 0});
  camera.clear_colour = kClear;
  return camera;
}

// Centre of the pixels that differ from the clear colour, in pixels from the bottom left.
glm::vec2 Centroid(const Image& image) {
  glm::vec2 sum(0);
  float count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Get(x, y).r > 200) {
        sum += glm::vec2(x + 0.5f, image.Height() - y - 0.5f);
        count++;
      }
    }
  }
  return count > 0 ? sum / count : glm::vec2(-1);
}

Image::Texel AtScreen(const Image& image, glm::vec2 p) {
  return image.Get(int(p.x), image.Height() - 1 - int(p.y));
}

TEST_F(RenderTest, LitSphereIsBrighterTowardTheKeyAndLampOffIsDarker) {
  Frame frame;
  frame.views.push_back(FrontCamera());
  frame.look.key_direction = {1, 0, 0};
  frame.look.pool_centre = {0, 0, 0};
  frame.look.lamp_position = {-2, 0, -1};
  for (Shading shading : {Shading::kMatte, Shading::kPerPixel}) {
    MeshData sphere = MakeSphere(1, {0.8f, 0.8f, 0.8f}, 48);
    sphere.parts[0].shading = shading;
    frame.meshes = {{renderer_->Upload(sphere), glm::mat4(1), {}, 0, {}}};
    const View& camera = frame.views[0];
    const glm::vec2 key_side(camera.WorldToScreen({0.6f, 0, -0.6f}, {kWidth, kHeight}));
    const glm::vec2 lamp_side(camera.WorldToScreen({-0.6f, 0, -0.6f}, {kWidth, kHeight}));
    frame.look.lamp_intensity = 0;
    const Image dark = Draw(frame);
    frame.look.lamp_intensity = 1;
    const Image lit = Draw(frame);
    EXPECT_GT(Luma(AtScreen(dark, key_side)), Luma(AtScreen(dark, lamp_side)) + 20) << int(shading);
    EXPECT_GT(Luma(AtScreen(lit, lamp_side)), Luma(AtScreen(dark, lamp_side)) + 20) << int(shading);
  }
}

// Each of the four point lights reaches a surface lit either way, and only while it is counted.
TEST_F(RenderTest, EveryPointLightSlotLightsBothKindsOfShadingWhileCounted) {
  Frame frame;
  frame.views.push_back(FrontCamera());
  frame.look.lamp_intensity = 0;
  frame.look.key_colour = glm::vec3(0);
  for (Shading shading : {Shading::kMatte, Shading::kPerPixel}) {
    MeshData sphere = MakeSphere(1, {0.8f, 0.8f, 0.8f}, 48);
    sphere.parts[0].shading = shading;
    frame.meshes = {{renderer_->Upload(sphere), glm::mat4(1), {}, 0, {}}};
    const glm::vec2 facing(frame.views[0].WorldToScreen({0, 0, -1}, {kWidth, kHeight}));
    for (int slot = 0; slot < Look::kMaxPointLights; ++slot) {
      for (PointLight& light : frame.look.points) light = {{0, 0, -10}, glm::vec3(0), 1};
      frame.look.points[slot] = {{0, 0, -1.6f}, {3, 3, 3}, 2};
      frame.look.point_count = slot;
      const Image uncounted = Draw(frame);
      frame.look.point_count = slot + 1;
      const Image counted = Draw(frame);
      EXPECT_GT(Luma(AtScreen(counted, facing)), Luma(AtScreen(uncounted, facing)) + 20)
          << int(shading) << " slot " << slot;
    }
  }
}

// A mesh without a picture looks as it would with a white one.
TEST_F(RenderTest, AnUntexturedMeshMatchesOneWithAWhitePicture) {
  Image white(4, 4, {255, 255, 255, 255});
  Frame frame;
  frame.views.push_back(FrontCamera());
  for (Shading shading : {Shading::kMatte, Shading::kPerPixel}) {
    MeshData sphere = MakeSphere(1, {0.8f, 0.5f, 0.3f}, 32);
    sphere.parts[0].shading = shading;
    frame.meshes = {{renderer_->Upload(sphere), glm::mat4(1), {}, 0, {}}};
    const Image plain = Draw(frame);
    frame.meshes[0].material.SetTexture("albedo", &white).SetFloat("albedo_alpha", 0);
    const Image pictured = Draw(frame);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Image::Texel a = plain.Get(x, y), b = pictured.Get(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    EXPECT_LE(worst, 1) << int(shading);
  }
}

// A picture shrunk in the scene is read from its smaller copies: thin white lines one column in
// sixteen come out as an even dark grey, never as a line caught or missed; once the picture is
// painted over, its smaller copies are made again.
TEST_F(RenderTest, AShrunkPictureIsSeenThroughItsSmallerCopies) {
  Image lines(256, 256, {0, 0, 0, 255});
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; x += 16) lines.Set(x, y, {255, 255, 255, 255});
  Frame frame;
  frame.views.push_back(FrontCamera());
  Sprite sprite;
  sprite.size = {1, 1};  // about 20 pixels across: a twelfth of the picture's size
  sprite.texture = &lines;
  frame.sprites.push_back(sprite);
  const auto interior = [&](const Image& shown) {
    std::vector<int> values;
    for (int y = kHeight / 2 - 6; y <= kHeight / 2 + 6; ++y)
      for (int x = kWidth / 2 - 6; x <= kWidth / 2 + 6; ++x) values.push_back(shown.Get(x, y).r);
    return values;
  };
  const std::vector<int> grey = interior(Draw(frame));
  double mean = 0;
  for (int v : grey) mean += v;
  mean /= double(grey.size());
  EXPECT_NEAR(mean, 255.0 / 16, 8);
  EXPECT_LT(*std::max_element(grey.begin(), grey.end()), 48);
  lines.Fill({255, 255, 255, 255});
  const std::vector<int> white = interior(Draw(frame));
  EXPECT_GT(*std::min_element(white.begin(), white.end()), 240);
}

// A surface without gloss is drawn without working out highlights: it looks as one with the
// faintest gloss does, in both kinds of shading and with every light on, while a glossy one shines.
TEST_F(RenderTest, OnlyGlossySurfacesShineAndMatteOnesLoseNothingElse) {
  Frame frame;
  frame.views.push_back(FrontCamera());
  frame.look.key_direction = {0, 0.2f, -1};  // from the camera's side: the highlight faces it
  frame.look.lamp_position = {1, 1, -2};
  frame.look.points[0] = {{-1, 0.5f, -1.5f}, {1, 0.8f, 0.5f}, 2};
  frame.look.point_count = 1;
  for (Shading shading : {Shading::kMatte, Shading::kPerPixel}) {
    const auto drawn = [&](float gloss) {
      MeshData sphere = MakeSphere(1, {0.6f, 0.5f, 0.4f}, 48, {gloss, 0.3f, 0, 1});
      sphere.parts[0].shading = shading;
      frame.meshes = {{renderer_->Upload(sphere), glm::mat4(1), {}, 0, {}}};
      return Draw(frame);
    };
    const Image matte = drawn(0), faint = drawn(1.0f / 255), glossy = drawn(1);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Image::Texel a = matte.Get(x, y), b = faint.Get(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    EXPECT_LE(worst, 2) << int(shading);
    const glm::vec2 facing(frame.views[0].WorldToScreen({0, 0.1f, -1}, {kWidth, kHeight}));
    EXPECT_GT(Luma(AtScreen(glossy, facing)), Luma(AtScreen(matte, facing)) + 20) << int(shading);
  }
}

// However a mesh's parts interleave, those lit one way are drawn in one call, and every one of
// them is drawn; translucent parts are drawn after, apart.
TEST_F(RenderTest, PartsLitOneWayAreDrawnInOneCall) {
  struct Piece {
    Shading shading;
    glm::vec4 material;
  };
  const Piece pieces[] = {{Shading::kMatte, {0, 0, 1, 1}},    {Shading::kPerPixel, {0, 0, 1, 1}},
                          {Shading::kMatte, {0.5f, 0, 1, 1}}, {Shading::kPerPixel, {0, 0, 1, 1}},
                          {Shading::kMatte, {0, 0, 1, 1}},    {Shading::kPerPixel, {0, 0, 1, 0.5f}}};
  MeshData mesh;
  for (size_t i = 0; i < std::size(pieces); ++i) {
    MeshData sphere = MakeSphere(0.2f, {1, 1, 1}, 12, pieces[i].material);
    sphere.parts[0].shading = pieces[i].shading;
    mesh.Append(sphere, glm::translate(glm::mat4(1), {-1.25f + 0.5f * float(i), 0, 0}));
  }
  Frame frame;
  frame.views.push_back(FrontCamera());
  frame.meshes = {{renderer_->Upload(mesh), glm::mat4(1), {}, 0, {}}};
  const Image image = Draw(frame);
  // Matte, per pixel, glossy matte and translucent.
  EXPECT_EQ(renderer_->LastStats().draw_calls, 4);
  EXPECT_EQ(renderer_->LastStats().triangles, mesh.TriangleCount());
  for (size_t i = 0; i < std::size(pieces); ++i) {
    const glm::vec2 at(frame.views[0].WorldToScreen({-1.25f + 0.5f * float(i), 0, -0.2f}, {kWidth, kHeight}));
    EXPECT_GT(Luma(AtScreen(image, at)), 100) << "piece " << i;
  }
}

TEST_F(RenderTest, CulledLayerIsAbsent) {
  Frame frame;
  frame.views.push_back(FrontCamera());
  const MeshId sphere = renderer_->Upload(MakeSphere(1, {1, 1, 1}, 24, {0, 0, 1, 1}));
  frame.meshes = {{sphere, glm::mat4(1), {}, 5, {}}};
  EXPECT_GT(Draw(frame).Get(kWidth / 2, kHeight / 2).r, 200);
  frame.views[0].layer_mask = ~(1u << 5);
  EXPECT_LT(Draw(frame).Get(kWidth / 2, kHeight / 2).r, 60);
}

TEST_F(RenderTest, PlacementMatchesProjectionForBothKinds) {
  const MeshId dot = renderer_->Upload(MakeSphere(0.15f, {1, 1, 1}, 16, {0, 0, 1, 1}));
  struct Case {
    View::Projection projection;
    float depth;
  };
  glm::vec2 seen[2][2];
  const Case cases[] = {{View::Projection::kPerspective, 0},
                        {View::Projection::kPerspective, 3},
                        {View::Projection::kOrthographic, 0},
                        {View::Projection::kOrthographic, 3}};
  for (int i = 0; i < 4; ++i) {
    Frame frame;
    View camera = FrontCamera();
    camera.projection = cases[i].projection;
    camera.ortho_height = 4;
    frame.views.push_back(camera);
    const glm::vec3 at(1, 0.5f, cases[i].depth);
    frame.meshes = {{dot, glm::translate(glm::mat4(1), at), {}, 0, {}}};
    const glm::vec2 centre = Centroid(Draw(frame));
    const glm::vec2 expected(camera.WorldToScreen(at, {kWidth, kHeight}));
    EXPECT_NEAR(centre.x, expected.x, 1.0) << i;
    EXPECT_NEAR(centre.y, expected.y, 1.0) << i;
    seen[i / 2][i % 2] = centre;
  }
  // Perspective pulls far things toward the middle; orthographic does not.
  EXPECT_LT(seen[0][1].x, seen[0][0].x - 3);
  EXPECT_NEAR(seen[1][1].x, seen[1][0].x, 0.5);
  // Orthographic height 4 at 120 pixels: 1 m right of centre is 30 pixels.
  EXPECT_NEAR(seen[1][0].x, kWidth / 2 + 30, 1.0);
}

TEST_F(RenderTest, BlendModesMeetTheBackdropAsDocumented) {
  const glm::vec3 back(0.2f, 0.4f, 0.6f);
  const glm::vec4 paint(1.0f, 0.5f, 0.0f, 0.5f);
  const glm::vec3 source = glm::vec3(paint) * paint.a;
  struct Case {
    Blend blend;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {Blend::kAlpha, source + back * (1 - paint.a)},
      {Blend::kAdditive, glm::min(source + back, glm::vec3(1))},
      {Blend::kScreen, source + back * (glm::vec3(1) - source)},
      {Blend::kDarken, back * (glm::vec3(1) - source)},
  };
  for (const Case& c : cases) {
    Frame frame;
    View camera = FrontCamera();
    camera.clear_colour = glm::vec4(back, 1);
    frame.views.push_back(camera);
    Sprite sprite;
    sprite.facing = Sprite::Facing::kFullView;
    sprite.colour = paint;
    sprite.blend = c.blend;
    frame.sprites.push_back(sprite);
    const Image::Texel got = Draw(frame).Get(kWidth / 2, kHeight / 2);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(got[k], c.expected[k] * 255, 2.0) << int(c.blend) << " channel " << k;
    EXPECT_EQ(got.a, 255) << int(c.blend) << ": the picture stays opaque";
  }
}

TEST_F(RenderTest, RenderTextureReadsBackUprightAndDrawsUpright) {
  const RenderTargetId target = renderer_->CreateRenderTarget(64, 64);
  ASSERT_NE(target.value, 0u);
  Frame frame;
  View camera = FrontCamera();
  camera.target = target;
  camera.projection = View::Projection::kOrthographic;
  camera.ortho_height = 4;
  frame.views.push_back(camera);
  // A bright dot in the upper half of the picture.
  frame.meshes = {{renderer_->Upload(MakeSphere(0.5f, {1, 1, 1}, 16, {0, 0, 1, 1})),
                   glm::translate(glm::mat4(1), {0, 1, 0}),
                   {},
                   0,
                   {}}};
  renderer_->Render(frame);
  const Image readback = renderer_->ReadBack(target);
  ASSERT_EQ(readback.Width(), 64);
  EXPECT_GT(readback.Get(32, 16).r, 200);  // row 16 of 64 from the top
  EXPECT_NEAR(readback.Get(32, 48).r, kClear.r * 255, 2);

  Frame show;
  show.overlay.Add({{0, 0, kWidth, kHeight}, {0, 0, 1, 1}, glm::vec4(1), target, std::nullopt});
  const Image shown = Draw(show);
  EXPECT_GT(shown.Get(kWidth / 2, kHeight / 4).r, 200);
  EXPECT_NEAR(shown.Get(kWidth / 2, kHeight * 3 / 4).r, kClear.r * 255, 2);
}

TEST_F(RenderTest, OverlayClipsCoversTheScreenWithFilmsAndUploadsEditedImages) {
  Image mask(4, 4, {255, 255, 255, 255});
  Frame frame;
  frame.overlay.Add({{0, 0, kWidth, kHeight}, {0, 0, 1, 1}, glm::vec4(1), &mask, glm::ivec4(10, 10, 20, 20)});
  Image shown = Draw(frame);
  EXPECT_EQ(shown.Get(15, kHeight - 15).r, 255);
  EXPECT_EQ(shown.Get(40, kHeight - 15).r, 0);
  // A rub-off mask changes texels between frames; the next frame shows the change.
  mask.Fill({0, 0, 0, 255});
  EXPECT_EQ(Draw(frame).Get(15, kHeight - 15).r, 0);

  // A 2:1 film on a 4:3 screen covers it from top to bottom; its left and right edges (red here,
  // an eighth of its width each) are cropped away.
  Frame film;
  Image wide(8, 1, {255, 255, 255, 255});
  wide.Set(0, 0, {255, 0, 0, 255});
  wide.Set(7, 0, {255, 0, 0, 255});
  film.overlay.full_screen = &wide;
  film.overlay.full_screen_aspect = 2;
  shown = Draw(film);
  for (const glm::ivec2 at : {glm::ivec2(kWidth / 2, 1), glm::ivec2(kWidth / 2, kHeight - 2),
                              glm::ivec2(1, kHeight / 2), glm::ivec2(kWidth - 2, kHeight / 2)}) {
    EXPECT_GT(shown.Get(at.x, at.y).g, 150) << "no bar and no cropped edge at " << at.x << "," << at.y;
  }
  // A tall film on the same screen keeps its full width and crops top and bottom.
  Image tall(1, 8, {255, 255, 255, 255});
  tall.Set(0, 0, {255, 0, 0, 255});
  tall.Set(0, 7, {255, 0, 0, 255});
  film.overlay.full_screen = &tall;
  film.overlay.full_screen_aspect = 0.5f;
  shown = Draw(film);
  EXPECT_GT(shown.Get(kWidth / 2, 1).g, 150);
  EXPECT_GT(shown.Get(kWidth / 2, kHeight - 2).g, 150);
  EXPECT_GT(shown.Get(1, kHeight / 2).g, 150);
}

// Two runs of one triangle list over a red quad: a green one clipped to a small box, and one
// textured blue; a film hides them both.
TEST_F(RenderTest, OverlayTrianglesLieOverTheQuadsInTheirClipsAndUnderAFilm) {
  const Image blue(1, 1, {0, 0, 255, 255});
  const auto square = [](OverlayTriangles& t, glm::vec4 r, glm::u8vec4 colour) {
    const auto base = std::uint32_t(t.vertices.size());
    t.vertices.push_back({{r.x, r.y}, {0, 1}, colour});
    t.vertices.push_back({{r.x + r.z, r.y}, {1, 1}, colour});
    t.vertices.push_back({{r.x + r.z, r.y + r.w}, {1, 0}, colour});
    t.vertices.push_back({{r.x, r.y + r.w}, {0, 0}, colour});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) t.indices.push_back(base + i);
  };
  Frame frame;
  frame.overlay.Add({{0, 0, kWidth, kHeight}, {0, 0, 1, 1}, {1, 0, 0, 1}, TextureRef{}, std::nullopt});
  OverlayTriangles& triangles = frame.overlay.triangles;
  square(triangles, {0, 0, kWidth / 2, kHeight}, {0, 255, 0, 255});
  triangles.runs.push_back({0, 6, nullptr, glm::ivec4(10, 10, 20, 20)});
  square(triangles, {kWidth / 2, 0, kWidth / 2, kHeight / 2}, {255, 255, 255, 255});
  triangles.runs.push_back({6, 6, &blue, std::nullopt});

  const Image shown = Draw(frame);
  const auto bottom_up = [&](int x, int y) { return shown.Get(x, kHeight - 1 - y); };
  EXPECT_EQ(bottom_up(15, 15), Image::Texel(0, 255, 0, 255));
  EXPECT_EQ(bottom_up(40, 15), Image::Texel(255, 0, 0, 255)) << "outside the clip";
  EXPECT_EQ(bottom_up(15, 60), Image::Texel(255, 0, 0, 255)) << "outside the clip";
  EXPECT_EQ(bottom_up(kWidth * 3 / 4, 20), Image::Texel(0, 0, 255, 255));
  EXPECT_EQ(bottom_up(kWidth * 3 / 4, kHeight - 20), Image::Texel(255, 0, 0, 255));

  Image white(1, 1, {255, 255, 255, 255});
  frame.overlay.quads.clear();
  frame.overlay.full_screen = &white;
  frame.overlay.full_screen_aspect = float(kWidth) / kHeight;
  EXPECT_EQ(Draw(frame).Get(15, kHeight - 16), Image::Texel(255, 255, 255, 255));
}

TEST_F(RenderTest, SkinnedMeshFollowsItsBonePalette) {
  MeshData sphere = MakeSphere(0.3f, {1, 1, 1}, 16, {0, 0, 1, 1});
  sphere.skinned = true;
  const MeshId id = renderer_->Upload(sphere);
  Frame frame;
  frame.views.push_back(FrontCamera());
  const glm::mat4 moved = glm::translate(glm::mat4(1), {1, 0, 0});
  frame.meshes = {{id, glm::mat4(1), {}, 0, std::span<const glm::mat4>(&moved, 1)}};
  const glm::vec2 expected(frame.views[0].WorldToScreen({1, 0, 0}, {kWidth, kHeight}));
  EXPECT_NEAR(Centroid(Draw(frame)).x, expected.x, 1.0);
}

// A vertex goes where its bones, turned and moved, take it, by their weights.
TEST_F(RenderTest, SkinnedMeshBlendsTurnedAndMovedBones) {
  const glm::mat4 turned = glm::rotate(glm::mat4(1), glm::radians(90.0f), {0, 0, 1});
  const glm::mat4 moved = glm::translate(glm::mat4(1), {-1, 0, 0});
  struct Case {
    const char* name;
    std::array<std::uint8_t, 4> bones;
    glm::vec4 weights;
    glm::vec3 centre;  // where the sphere, made round (0.8, 0, 0), ends up
  };
  const Case cases[] = {
      {"turned a quarter round", {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0.8f, 0}},
      {"moved, as the fourth bone", {0, 0, 0, 2}, {0, 0, 0, 1}, {-0.2f, 0, 0}},
      {"half turned, half moved", {1, 2, 0, 0}, {0.5f, 0.5f, 0, 0}, {-0.1f, 0.4f, 0}},
  };
  const glm::mat4 palette[] = {glm::mat4(1), turned, moved};
  for (const Case& c : cases) {
    MeshData sphere = MakeSphere(0.3f, {1, 1, 1}, 16, {0, 0, 1, 1});
    sphere.skinned = true;
    for (MeshVertex& v : sphere.vertices) {
      v.position.x += 0.8f;
      v.bones = c.bones;
      v.weights = c.weights;
    }
    Frame frame;
    frame.views.push_back(FrontCamera());
    frame.meshes = {{renderer_->Upload(sphere), glm::mat4(1), {}, 0, std::span<const glm::mat4>(palette)}};
    const glm::vec2 expected(frame.views[0].WorldToScreen(c.centre, {kWidth, kHeight}));
    const glm::vec2 drawn = Centroid(Draw(frame));
    EXPECT_NEAR(drawn.x, expected.x, 1.5) << c.name;
    EXPECT_NEAR(drawn.y, expected.y, 1.5) << c.name;
  }
}

// The triangles of a skin that hang from at most two bones are drawn apart from those that hang
// from more, each once: the picture is that of the same mesh moved whole.
TEST_F(RenderTest, SkinOnTwoBonesAndOnFourDrawsWhole) {
  const glm::mat4 moved = glm::translate(glm::mat4(1), {0.4f, -0.2f, 0});
  MeshData rigid = MakeSphere(0.6f, {0.8f, 0.6f, 0.4f}, 24, {0, 0.3f, 0, 1});
  MeshData skin = rigid;
  skin.skinned = true;
  for (MeshVertex& v : skin.vertices) {
    // The top shares itself out among four bones, the rest between two, all moved alike; the
    // weights add up to exactly 1 in bytes.
    v.bones = {0, 1, 2, 3};
    v.weights = v.position.y > 0.2f ? glm::vec4(0.4f, 0.2f, 0.2f, 0.2f) : glm::vec4(0.6f, 0.4f, 0, 0);
  }
  const glm::mat4 palette[] = {moved, moved, moved, moved};
  Frame frame;
  frame.views.push_back(FrontCamera());
  frame.meshes = {{renderer_->Upload(rigid), moved, {}, 0, {}}};
  const Image expected = Draw(frame);
  frame.meshes = {{renderer_->Upload(skin), glm::mat4(1), {}, 0, std::span<const glm::mat4>(palette)}};
  const Image drawn = Draw(frame);
  EXPECT_EQ(renderer_->LastStats().draw_calls, 2);
  EXPECT_EQ(renderer_->LastStats().triangles, skin.TriangleCount());
  int worst = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Image::Texel a = expected.Get(x, y), b = drawn.Get(x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  EXPECT_LE(worst, 2);
}

TEST_F(RenderTest, MultisamplingSoftensEdges) {
  Frame frame;
  frame.views.push_back(FrontCamera());
  frame.meshes = {{renderer_->Upload(MakeRoundedBox({1, 1, 1}, 0.01f, {1, 1, 1}, 2, {0, 0, 1, 1})),
                   glm::rotate(glm::mat4(1), 0.3f, {0, 0, 1}),
                   {},
                   0,
                   {}}};
  const auto partial = [](const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) count += image.Get(x, y).r > 60 && image.Get(x, y).r < 200;
    }
    return count;
  };
  EXPECT_EQ(partial(Draw(frame, false)), 0);
  EXPECT_GT(partial(Draw(frame, true)), 50);
}

}  // namespace
}  // namespace engine::testing
