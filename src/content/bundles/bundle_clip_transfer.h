#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/bundles/asset_bundle.h"
#include "engine/sound/audio_clip.h"
#include "framework/scenes/loadable_object.h"

namespace engine {

// The clips of a bundle decoded a few a frame, as a waiting resource: a scene change that waits
// for it starts once every clip of the bundle is in memory. Entries that are no Opus file, or
// that do not decode, are left out (the latter logged).
class BundleClipTransfer : public LoadableObject {
 public:
  using Completion = std::function<void(std::vector<AudioClip>)>;
  static constexpr int kClipsPerFrame = 2;  // a voice line decodes in about 6 ms

  BundleClipTransfer(BundlePtr bundle, Completion on_complete);
  float Progress() const override;

 protected:
  Task GetInstruction() override;

 private:
  BundlePtr bundle_;
  Completion on_complete_;
  std::vector<std::string> entries_;
  size_t decoded_ = 0;
};

}  // namespace engine
