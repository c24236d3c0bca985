/*
 * Parses short YAML snippets into a Material through its field codec and checks the values and the
 * errors that come out. A real PNG is first written under the engine's resource root, because
 * texture entries are paths relative to it. Errors collect in the LoadContext handed to each
 * parse, so each snippet gets a fresh one.
 */
#include "engine/render/material_field.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/png_file.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

Material Read(const char* text, LoadContext& c) {
  Material m;
  FieldCodec<Material>::Read(YAML::Load(text), m, c);
  return m;
}

TEST(MaterialFieldTest, ReadsColoursFloatsAndPicturesFromTheResources) {
  testing::SteppedEngine engine;
  const std::string png = engine.ResourceRoot() + "/pictures/star.png";
  std::filesystem::create_directories(engine.ResourceRoot() + "/pictures");
  ASSERT_TRUE(WritePng(Image(4, 2, Image::Texel(255, 200, 0, 255)), png));

  LoadContext c;
  Material m =
      Read("{colours: {tint: '#E8666A'}, floats: {emission: 0.5}, textures: {albedo: pictures/star.png}}", c);
  ASSERT_TRUE(c.Ok()) << c.errors[0].Text();
  EXPECT_NEAR(m.Colour("tint", {}).r, 0xE8 / 255.0, 1e-6);
  EXPECT_EQ(m.Float("emission", 0), 0.5f);
  // get_if gives null when the entry holds another kind of value, so the pointer and the image it
  // points at are both checked before use.
  const Image* const* picture = std::get_if<const Image*>(&m.textures["albedo"]);
  ASSERT_TRUE(picture && *picture);
  EXPECT_EQ((*picture)->Width(), 4);

  LoadContext bad;
  Read("{textures: {albedo: pictures/none.png}}", bad);
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.errors[0].message.find("no picture 'pictures/none.png'"), std::string::npos);
  LoadContext unknown;
  Read("{shine: {a: 1}}", unknown);
  EXPECT_FALSE(unknown.Ok());
}

}  // namespace
}  // namespace engine
