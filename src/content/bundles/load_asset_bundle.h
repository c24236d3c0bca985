#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/bundle_request.h"
#include "content/bundles/hash128.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/loadable_object.h"

namespace engine {

// The waiting resource that brings one content bundle into memory: from the versioned cache
// when it holds the version, else from the web storage (after a failure, from the alternative
// server for the rest of the run), waiting for the network, aborting a stalled transfer and
// retrying a limited number of times; an address that is no https address is read from the
// files shipped with the game. Every step is reported to analytics.
class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr const char* analyticsTable = "asset_bundle";

  explicit LoadAssetBundle(std::string bundle_url);
  ~LoadAssetBundle() override;

  float Progress() const override;
  // Also drops the handlers; a running download stops at its next step.
  void Dispose() override;

  const std::string& bundle_url() const { return identifier_; }
  // The routine that downloads; the waiting resource's routine runs it once.
  Task GetInstruction() override;
  // Reads the file at the address at once (no web), hands it to the handlers and disposes.
  BundlePtr LoadImmediately();

  template <class O>
  LoadAssetBundle& OnComplete(O* owner, void (O::*method)(BundlePtr)) {
    OnLoadDone.Add(owner, method);
    return *this;
  }
  LoadAssetBundle& OnComplete(void (*function)(BundlePtr)) {
    OnLoadDone.Add(function);
    return *this;
  }
  SafeEvent<BundlePtr> OnLoadDone;

  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetVersion(uint32_t version) { return SetHash(Hash128::FromNumber(version)); }
  LoadAssetBundle& SetHash(const Hash128& hash);
  LoadAssetBundle& SetWaitNetworkReachable(bool wait);
  LoadAssetBundle& AllowUpdateApp(bool allow);
  LoadAssetBundle& AllowRestartAfterError(bool allow) {
    return AllowRestartAfterError(allow ? kDefaultAttempts : 0);
  }
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  // Not done, not prepared, and the new address.
  LoadAssetBundle& SetURL(std::string url);
  LoadAssetBundle& Reset();
  LoadAssetBundle& ClearAllCachedVersions();
  bool IsCached() const;
  // Calls the handlers once and drops them.
  void CallLoadDoneEvent(const BundlePtr& bundle);

  const Hash128& bundle_hash() const { return bundle_hash_; }
  int allowed_attempts() const { return allowed_attempts_; }
  int attempts_left() const { return attempts_left_; }
  const std::string& last_error() const { return last_error_; }
  bool allow_wait_connection() const { return allow_wait_connection_; }
  bool allow_update_app_dialogue() const { return allow_update_app_dialogue_; }
  const BundlePtr& loaddedBundle() const { return loaddedBundle_; }
  // Process-wide: once set, every later download of the run uses the alternative server.
  static bool IsUsingAlternativeServer();
  static void SetUsingAlternativeServer(bool use);

  // Seconds of unchanged progress after which a transfer is aborted, in real time.
  static constexpr double kStallSeconds = 35;
  // Connecting and the first answer.
  static constexpr double kRequestTimeoutSeconds = 30;
  static constexpr double kRetryDelaySeconds = 3;
  static constexpr int kDefaultAttempts = 3;

 protected:
  // A handler of the base event hands the result on; the manifest loader overrides it.
  void OnLoadDoneReturn(const BundlePtr& bundle);

 private:
  Task LoadLocal();
  Task OutlastStaleRun(uint64_t run);
  bool IsBreakOnError(const std::string& message);
  void BreakLoad(const BundlePtr& result);
  void UseAlternativeServer();
  bool StillWaitReachable() const;
  // The network wait shows its panels only while a scene change waits for this load.
  bool StillShowDialog() const;
  std::string AlternativeAddress() const;
  void Report(const std::string& status) const;

  Hash128 bundle_hash_;
  bool allow_wait_connection_ = true;
  bool allow_update_app_dialogue_ = true;
  int allowed_attempts_ = kDefaultAttempts;
  int attempts_left_ = kDefaultAttempts;
  std::string last_error_;
  bool cached_version_ = false;
  BundlePtr loaddedBundle_;
  std::unique_ptr<BundleRequest> load_operation_;
  uint64_t run_ = 0;  // bumped by each start and reset, so an older routine knows it is stale
};

}  // namespace engine
