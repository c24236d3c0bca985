/*
 * Gives rendering tests a renderer with its own offscreen context for each test, a way to draw a
 * frame into an image, and a brightness measure for comparing pixels.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/renderer.h"
#include "platform/egl/offscreen_context.h"

namespace engine::testing {

// A renderer on a small offscreen context; tests skip where no GL driver exists.
class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    context_ = platform::OffscreenContext::Create(kWidth, kHeight);
    // The skip returns from SetUp at once, so no renderer is made without a context.
    if (!context_) GTEST_SKIP() << "no GLES 3.0 driver";
    renderer_ = Renderer::Create(*context_);
    ASSERT_NE(renderer_, nullptr);
  }

  Image Draw(const Frame& frame, bool multisample = false) {
    return renderer_->Capture(frame, kWidth, kHeight, multisample);
  }

  // Members are destroyed in reverse order, so the context must stay declared before the renderer
  // that was created on it.
  std::unique_ptr<platform::OffscreenContext> context_;
  std::unique_ptr<Renderer> renderer_;
};

// The weights add up to 1, so the result keeps the texel's 0 to 255 scale.
inline float Luma(Image::Texel t) { return 0.3f * t.r + 0.59f * t.g + 0.11f * t.b; }

}  // namespace engine::testing
