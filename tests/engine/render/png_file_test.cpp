/*
 * Writes images to PNG files and reads them back, checks that unreadable files give an empty
 * result, and pins down how Image handles edits, out-of-range access, copies and moves. The
 * revision number and liveness token tested at the end let a cache tell whether the picture it
 * holds is still current.
 */
#include "engine/render/png_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

TEST(PngFile, RoundTripsEveryTexelTopRowFirst) {
  // Unequal odd sides expose swapped dimensions.
  Image image(7, 5);
  for (int y = 0; y < 5; ++y) {
    // The largest values are 216, 240 and 216, so nothing wraps in 8 bits. Alpha is 0 along the
    // first row and column, where the colour must still survive.
    for (int x = 0; x < 7; ++x)
      image.Set(x, y, {std::uint8_t(x * 36), std::uint8_t(y * 60), 200, std::uint8_t(x * y * 9)});
  }
  const std::string path = ::testing::TempDir() + "round_trip.png";
  ASSERT_TRUE(WritePng(image, path));
  const std::optional<Image> read = ReadPng(path);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->Width(), 7);
  ASSERT_EQ(read->Height(), 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(read->Get(x, y), image.Get(x, y)) << x << "," << y;
  }
}

TEST(PngFile, RefusesWhatIsNotAPicture) {
  const std::string path = ::testing::TempDir() + "not_a.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // read.
  std::ofstream(path) << "\x89PNG but then nothing useful";
  EXPECT_FALSE(ReadPng(path).has_value());
  EXPECT_FALSE(ReadPng(::testing::TempDir() + "missing.png").has_value());
}

TEST(Image, EditsMoveTheRevisionAndStayInside) {
  Image image(2, 2, {1, 2, 3, 4});
  const std::uint64_t start = image.Revision();
  image.Set(1, 1, {9, 9, 9, 9});
  EXPECT_GT(image.Revision(), start);
  EXPECT_EQ(image.Get(1, 1), Image::Texel(9, 9, 9, 9));
  EXPECT_EQ(image.Get(0, 1), Image::Texel(1, 2, 3, 4));
  const std::uint64_t edited = image.Revision();
  // Column 2 is outside a 2-wide image: the write is dropped, and the revision stays put because
  // no texel changed.
  image.Set(2, 0, {5, 5, 5, 5});
  EXPECT_EQ(image.Revision(), edited);
  EXPECT_EQ(image.Get(-1, 0), Image::Texel(0, 0, 0, 0));
  // A copy is a different image to caches; a moved-from one is empty.
  const Image copy = image;
  EXPECT_NE(copy.Liveness().lock(), image.Liveness().lock());
  Image moved = std::move(image);
  EXPECT_TRUE(image.Empty());
  EXPECT_EQ(moved.Get(1, 1), Image::Texel(9, 9, 9, 9));
}

}  // namespace
}  // namespace engine
