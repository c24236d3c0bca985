#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/hash128.h"
#include "platform/web.h"

namespace engine {

// One GET of a bundle through the versioned cache, polled once a frame: a cached version opens
// from disk without the network; a downloaded one is opened and checked, and only then stored
// and handed out.
class BundleRequest {
 public:
  BundleRequest(std::string url, Hash128 hash, double timeout_seconds);
  ~BundleRequest();
  BundleRequest(const BundleRequest&) = delete;
  BundleRequest& operator=(const BundleRequest&) = delete;

  void Poll();
  void Abort();
  bool IsDone() const { return done_; }
  const std::string& Url() const { return url_; }
  float Progress() const { return progress_; }
  long ResponseCode() const { return status_; }
  // Set for a failed transfer or an HTTP error status; empty otherwise.
  const std::string& Error() const { return error_; }
  uint64_t DownloadedBytes() const { return bytes_; }
  // The response's Content-Length, once it has come and reads as a number.
  std::optional<int64_t> ContentLength() const { return content_length_; }
  // The bundle of a successful request; none when the answer was no whole bundle.
  const BundlePtr& Bundle() const { return bundle_; }

 private:
  std::string url_, name_, error_;
  Hash128 hash_;
  std::optional<platform::Web::RequestId> request_;
  bool done_ = false;
  float progress_ = 0;
  long status_ = 0;
  uint64_t bytes_ = 0;
  std::optional<int64_t> content_length_;
  BundlePtr bundle_;
};

}  // namespace engine
