/*
 * Keeps the texel bytes, the revision and the liveness token in step as a picture is built,
 * copied, moved and written. A write that lands raises the revision, while one outside the picture
 * leaves it alone. The token stands for one object's contents: a move hands it on, a copy starts
 * its own.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <utility>

namespace engine {

Image::Image(int width, int height, Texel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), texels_(size_t(width_) * height_ * 4) {
  // The texels start as transparent black: a picture about to be written whole (a read-back
  // screen) is not filled twice.
  if (fill != Texel(0, 0, 0, 0)) Fill(fill);
}

// liveness_ is left out on purpose of the list, so its default initialiser makes a fresh token for
// the copy.
Image::Image(const Image& other)
    : width_(other.width_), height_(other.height_), texels_(other.texels_), revision_(other.revision_) {}

Image& Image::operator=(const Image& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  texels_ = other.texels_;
  revision_++;
  return *this;
}

Image::Image(Image&& other) noexcept { *this = std::move(other); }

Image& Image::operator=(Image&& other) noexcept {
  if (this == &other) return *this;
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  texels_ = std::move(other.texels_);
  other.texels_.clear();
  // Going past both old revisions means neither side's last seen number can match: 3 and 7 give 8.
  revision_ = std::max(revision_, other.revision_) + 1;
  liveness_ = std::exchange(other.liveness_, std::make_shared<const int>(0));
  return *this;
}

Image::Texel Image::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Texel(0, 0, 0, 0);
  // Four bytes per texel, row by row: x 2, y 1 in a width of 10 is texel 12, byte 48.
  const std::uint8_t* t = &texels_[(size_t(y) * width_ + x) * 4];
  return Texel(t[0], t[1], t[2], t[3]);
}

void Image::Set(int x, int y, Texel texel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* t = &texels_[(size_t(y) * width_ + x) * 4];
  t[0] = texel.r;
  t[1] = texel.g;
  t[2] = texel.b;
  t[3] = texel.a;
  revision_++;
}

void Image::Fill(Texel texel) {
  for (size_t i = 0; i < texels_.size(); i += 4) {
    texels_[i] = texel.r;
    texels_[i + 1] = texel.g;
    texels_[i + 2] = texel.b;
    texels_[i + 3] = texel.a;
  }
  revision_++;
}

std::uint8_t* Image::MutableData() {
  // Counted when the pointer is handed out, not when it is written through, so fetch it anew for
  // each round of writes.
  revision_++;
  return texels_.data();
}

}  // namespace engine
