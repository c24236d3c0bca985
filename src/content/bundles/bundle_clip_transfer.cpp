/*
 * Collects the bundle's .opus entries at construction and decodes them in a coroutine that pauses
 * between small batches. The counter decoded_ is both the loop's index and the source of Progress,
 * so skipped entries advance the progress too.
 */
#include "content/bundles/bundle_clip_transfer.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

BundleClipTransfer::BundleClipTransfer(BundlePtr bundle, Completion on_complete)
    : LoadableObject(fmt::format("clips of {}", bundle ? bundle->Name() : std::string("none"))),
      bundle_(std::move(bundle)),
      on_complete_(std::move(on_complete)) {
  if (bundle_)
    for (const std::string& entry : bundle_->AllAssetNames())
      if (entry.ends_with(".opus")) entries_.push_back(entry);
}

float BundleClipTransfer::Progress() const {
  // No entries counts as complete, which also avoids dividing by zero.
  if (is_done_ || entries_.empty()) return 1;
  return static_cast<float>(decoded_) / static_cast<float>(entries_.size());
}

Task BundleClipTransfer::GetInstruction() {
  std::vector<AudioClip> clips;
  for (decoded_ = 0; decoded_ < entries_.size(); ++decoded_) {
    // Five entries decode as 2, 2 and 1, with a wait before the third and the fifth.
    if (decoded_ > 0 && decoded_ % kClipsPerFrame == 0) co_await NextFrame();
    // The resource may have been marked done during the wait; decoding then stops and on_complete_
    // is not called.
    if (is_done_) co_return;
    const std::string& entry = entries_[decoded_];
    std::optional<std::string> bytes = bundle_->LoadAsset(entry);
    if (!bytes) continue;
    std::string why;
    if (std::optional<AudioClip> clip = AudioClip::FromOpus(AssetBundle::AssetStem(entry), *bytes, &why)) {
      clips.push_back(std::move(*clip));
    } else {
      Log::Error(fmt::format("Clip {} of {} does not decode: {}", entry, bundle_->Name(), why));
    }
  }
  if (on_complete_) on_complete_(std::move(clips));
}

}  // namespace engine
