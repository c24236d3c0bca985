/*
 * Gets one bundle, from the cache if possible and otherwise over the web. The constructor may
 * finish the job at once; if not, Poll must be called until done_ is set, copying the transfer's
 * state each time. A downloaded body is opened first and stored second, which keeps damaged
 * downloads out of the cache.
 */
#include "content/bundles/bundle_request.h"

#include <charconv>

#include <fmt/format.h>

#include "content/bundles/bundle_cache.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr long kHttpOk = 200;
constexpr long kFirstHttpError = 400;

// Accepts only a complete, non-negative decimal number; "120 bytes" or an empty text gives none.
std::optional<int64_t> ReadLength(const std::string& text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

// name_ is taken from the member url_, because the parameter has been moved from; url_ must
// therefore be initialised before name_.
BundleRequest::BundleRequest(std::string url, Hash128 hash, double timeout_seconds)
    : url_(std::move(url)), name_(BundleCache::NameOf(url_)), hash_(hash) {
  if (std::optional<std::string> cached = BundleCache::Read(name_, hash_)) {
    std::string why;
    if ((bundle_ = AssetBundle::Open(name_, *cached, &why))) {
      done_ = true;
      progress_ = 1;
      status_ = kHttpOk;
      return;
    }
    Log::Error(fmt::format("Bundle cache: {} set aside: {}", name_, why));
    // A cached file that does not open is deleted, and the code goes on to download the bundle
    // afresh.
    BundleCache::Remove(name_, hash_);
  }
  if (!Application::HasPlatform()) {
    done_ = true;
    error_ = "no web";
    return;
  }
  request_ = Application::GetPlatform().GetWeb().Get({.url = url_, .timeout_seconds = timeout_seconds});
  Poll();
}

BundleRequest::~BundleRequest() { Abort(); }

// Can be called repeatedly: once request_ is reset, a further call does nothing.
void BundleRequest::Abort() {
  if (request_ && Application::HasPlatform()) Application::GetPlatform().GetWeb().Abort(*request_);
  request_.reset();
}

void BundleRequest::Poll() {
  if (done_ || !request_) return;
  platform::Web::State state = Application::GetPlatform().GetWeb().Poll(*request_);
  progress_ = state.progress;
  bytes_ = state.bytes;
  status_ = state.status;
  // The first readable length is kept; until then each poll looks again, since headers may arrive
  // late.
  if (!content_length_)
    if (auto it = state.headers.find("content-length"); it != state.headers.end())
      content_length_ = ReadLength(it->second);
  if (!state.done) return;
  done_ = true;
  // Gives the finished request back; the body is still at hand in the local `state`.
  Abort();
  if (!state.ok) {
    error_ = state.error.empty() ? "transfer failed" : state.error;
    return;
  }
  // A transfer can succeed and still carry an HTTP error: status 404 ends here with "HTTP/1.1
  // 404", and its body is not opened.
  if (status_ >= kFirstHttpError) {
    error_ = fmt::format("HTTP/1.1 {}", status_);
    return;
  }
  std::string why;
  bundle_ = AssetBundle::Open(name_, state.body, &why);
  if (!bundle_) {
    Log::Error(fmt::format("Bundle {} from {} does not open: {}", name_, url_, why));
    return;
  }
  // The result is ignored: the bundle is already in memory, so a failed store only means that it
  // is not cached.
  BundleCache::Store(name_, hash_, state.body);
}

}  // namespace engine
