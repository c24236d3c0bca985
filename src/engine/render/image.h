#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// A picture in memory, RGBA8 with straight alpha, row 0 at the top; usable without any GL. The
// renderer uploads it when it is drawn and again whenever its revision has moved on.
class Image {
 public:
  using Texel = glm::u8vec4;

  Image() = default;
  Image(int width, int height, Texel fill = Texel(0, 0, 0, 0));
  Image(const Image& other);
  Image& operator=(const Image& other);
  // A moved-from image is empty.
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Coordinates outside the picture read as transparent black and write nothing.
  Texel Get(int x, int y) const;
  void Set(int x, int y, Texel texel);
  void Fill(Texel texel);

  const std::uint8_t* Data() const { return texels_.data(); }
  // Raw access for whole-picture writes; counts as a change.
  std::uint8_t* MutableData();

  // Moves on with every change, so caches know when to upload again.
  std::uint64_t Revision() const { return revision_; }
  // Expires when this image is destroyed, so caches keyed by address can tell a new image there.
  std::weak_ptr<const int> Liveness() const { return liveness_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> texels_;
  std::uint64_t revision_ = 0;
  std::shared_ptr<const int> liveness_ = std::make_shared<const int>(0);
};

}  // namespace engine
