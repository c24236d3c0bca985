/*
 * Loads one bundle in a routine stepped over frames and hands the result, or none, to the
 * OnLoadDone receivers. An identifier that is no https address is read from the built-in
 * resources; others go through a BundleRequest polled in GetInstruction, with a stall limit,
 * counted retries and a switch to the alternative server. The choice of server is shared by all
 * loaders of the process. A running routine notices a finished or reset loader through is_done_
 * and run_, which it has to check after each wait.
 */
#include "content/bundles/load_asset_bundle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/bundles/bundle_cache.h"
#include "content/bundles/bundle_dialogs.h"
#include "content/bundles/bundles_manager.h"
#include "content/paths/content_path.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/panels/wait_allow_internet.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/qiv_settings.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr long kNotFound = 404;

bool& UsingAlternativeServer() {
  static bool using_alternative = false;
  static const bool registered = (AddProcessReset([] { UsingAlternativeServer() = false; }), true);
  (void)registered;
  return using_alternative;
}

const char* Bool(bool value) { return value ? "True" : "False"; }

bool NetworkReachable() {
  return Application::HasPlatform() &&
         Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
}

// An absolute https address with a host and nothing that could end or split it.
bool IsHttpsAddress(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme) || url.size() == kScheme.size() || url[kScheme.size()] == '/') return false;
  // The cast keeps bytes above 0x7f, negative where char is signed, from being taken for control
  // characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

// Every desktop system counts as a standalone player, where a 404 ends the load.
bool IsStandalone() { return !Utils::IsMobilePlatform(); }

bool NearlyEqual(float a, float b) {
  // The tolerance grows with the values but is never below 1e-6, which is what applies to progress
  // between 0 and 1.
  return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace

LoadAssetBundle::LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

LoadAssetBundle::~LoadAssetBundle() = default;

bool LoadAssetBundle::IsUsingAlternativeServer() { return UsingAlternativeServer(); }
void LoadAssetBundle::SetUsingAlternativeServer(bool use) { UsingAlternativeServer() = use; }

float LoadAssetBundle::Progress() const {
  // A finished loader reads as full, whether or not it got a bundle.
  if (is_done_) return 1;
  return load_operation_ ? load_operation_->Progress() : 0;
}

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  OnLoadDone.Clear();
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(QIVSettings::Settings().GlobalAssetsVersion());
}

LoadAssetBundle& LoadAssetBundle::SetHash(const Hash128& hash) {
  bundle_hash_ = hash;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
  allow_wait_connection_ = wait;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
  allow_update_app_dialogue_ = allow;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  allowed_attempts_ = attempts;
  return *this;
}

// Only the state of the run is reset; the version, the receivers and the allowed attempts stay as
// they were set.
LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
  Reset();
  identifier_ = std::move(url);
  return *this;
}

LoadAssetBundle& LoadAssetBundle::Reset() {
  is_done_ = false;
  load_prepared_ = false;
  ++run_;  // a routine still stepping from before ends at its next step
  load_operation_.reset();
  return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
  BundleCache::ClearAllCachedVersions(BundleCache::NameOf(identifier_));
  return *this;
}

bool LoadAssetBundle::IsCached() const {
  return BundleCache::IsCached(BundleCache::NameOf(identifier_), bundle_hash_);
}

void LoadAssetBundle::CallLoadDoneEvent(const BundlePtr& bundle) { OnLoadDone.InvokeAndClear(bundle); }

// Unlike CallLoadDoneEvent, this leaves the receivers registered. With none registered the result
// goes nowhere and only an error line is written.
void LoadAssetBundle::OnLoadDoneReturn(const BundlePtr& bundle) {
  if (!OnLoadDone) {
    BundlesManager::LogMessage(
        fmt::format(
            "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is "
            "strongly recommended to manage the downloaded AssetBundles for free resources.",
            bundle ? bundle->Name() : BundleCache::NameOf(identifier_)),
        true);
    return;
  }
  OnLoadDone.Invoke(bundle);
}

void LoadAssetBundle::Report(const std::string& status) const {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, status);
}

bool LoadAssetBundle::StillWaitReachable() const { return allow_wait_connection_ && !is_done_; }

// Dialogs are wanted only when the load is meant for the next scene and a level is loading at this
// moment.
bool LoadAssetBundle::StillShowDialog() const {
  return load_mode_ == kModeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

// Replaces each occurrence of the main storage root in the identifier with the alternative root.
// An empty result means there is no alternative; an identifier without the root comes back
// unchanged.
std::string LoadAssetBundle::AlternativeAddress() const {
  const BundlesSettingsData* settings = BundlesManager::settings();
  const std::string& root = QIVSettings::Settings().global_bundle_storage_path;
  // An empty root has to be ruled out, since a search for an empty string matches at every
  // position.
  if (!settings || settings->global_bundle_storage_alernativePath.empty() || root.empty()) return {};
  const std::string& alternative = settings->global_bundle_storage_alernativePath;
  if (!IsHttpsAddress(alternative)) {
    BundlesManager::LogMessage(
        fmt::format("The alternative root is no https address and is not used: {}", alternative), true);
    return {};
  }
  std::string address = identifier_;
  // The search goes on behind the inserted text. If the alternative contained the root, as with
  // root R and alternative R2, searching from the same place again would never end.
  for (size_t at = address.find(root); at != std::string::npos;
       at = address.find(root, at + alternative.size()))
    address.replace(at, root.size(), alternative);
  return address;
}

void LoadAssetBundle::UseAlternativeServer() {
  UsingAlternativeServer() = true;
  const BundlesSettingsData* settings = BundlesManager::settings();
  BundlesManager::LogMessage(
      fmt::format("Change server from: {} to: {}", QIVSettings::Settings().global_bundle_storage_path,
                  settings ? settings->global_bundle_storage_alernativePath : std::string()),
      true);
  Report("Change server");
}

// Counts one failure and returns true when the load is over, in which case the receivers have
// already been called with no bundle. With 2 attempts left, two failures return false (2 to 1, 1
// to 0) and the third ends the load. A message equal to the last one is logged but not sent to
// analytics again.
bool LoadAssetBundle::IsBreakOnError(const std::string& message) {
  const std::string m = message.empty() ? "Skip on lost connection" : message;
  BundlesManager::LogMessage(fmt::format("Load error: {}. URL: {}", m, identifier_), true);
  if (m != last_error_) Report(m);
  if (attempts_left_ <= 0) {
    BreakLoad(nullptr);
    return true;
  }
  --attempts_left_;
  BundlesManager::LogMessage(fmt::format("Attempts left:{}", attempts_left_), false);
  last_error_ = m;
  return false;
}

// The common ending for success and failure: both messages are hidden before the receivers run.
void LoadAssetBundle::BreakLoad(const BundlePtr& result) {
  BundleDialogs::HideServiceMessage();
  BundleDialogs::HideNetworkWait();
  OnLoadDoneReturn(result);
}

Task LoadAssetBundle::LoadLocal() {
  BundlesManager::LogMessage(fmt::format("Start Local load: {}", identifier_), false);
  BundlePtr bundle;
  if (std::optional<std::string> bytes = Resources::ReadText(identifier_)) {
    std::string why;
    bundle = AssetBundle::Open(BundleCache::NameOf(identifier_), *bytes, &why);
    if (!bundle)
      BundlesManager::LogMessage(fmt::format("Local bundle {} does not open: {}", identifier_, why), true);
  }
  // The receivers are called a frame later even if the resource was missing, never within the step
  // that started the load.
  co_await NextFrame();
  OnLoadDoneReturn(bundle);
}

// Does the whole load within the call, for built-in resources only. The receivers are called once,
// with none on failure, and then dropped by Dispose, while the caller gets the same bundle as the
// return value.
BundlePtr LoadAssetBundle::LoadImmediately() {
  load_prepared_ = true;
  BundlePtr bundle;
  if (std::optional<std::string> bytes = Resources::ReadText(identifier_))
    bundle = AssetBundle::Open(BundleCache::NameOf(identifier_), *bytes);
  CallLoadDoneEvent(bundle);
  Dispose();
  return bundle;
}

Task LoadAssetBundle::OutlastStaleRun(uint64_t run) {
  // A routine left behind by a reset ends only after the run that replaced it, so that its
  // ending does not mark the new run done.
  if (run != run_) co_await While([this] { return !is_done_; });
}

Task LoadAssetBundle::GetInstruction() {
  // The number of this run; after a Reset it differs from run_, which tells this routine that it
  // is out of date.
  const uint64_t run = run_;
  auto gone = [this, run] { return is_done_ || run != run_; };
  // An all-zero hash counts as not set and is replaced by the global assets version before the
  // cache is consulted.
  if (bundle_hash_.IsZero()) SetGlobalVersion();
  if (!IsHttpsAddress(identifier_)) {
    co_await LoadLocal();
    co_return;
  }
  attempts_left_ = allowed_attempts_;
  // Taken once, before any request. It decides whether the network is waited for, and later
  // whether the load is reported as a download and other cached versions are cleared.
  cached_version_ = IsCached();
  BundlesManager::LogMessage(fmt::format("Start Load: {} Cached: {}", identifier_, Bool(cached_version_)),
                             false);
  if (!cached_version_) {
    BundlesManager::LogMessage(fmt::format("Is Cached: {} Cached: {}", identifier_, Bool(cached_version_)),
                               false);
    if (allow_wait_connection_) {
      co_await Custom(std::make_shared<WaitAllowInternet>([this] { return StillWaitReachable(); },
                                                          [this] { return StillShowDialog(); }));
      if (gone()) {
        co_await OutlastStaleRun(run);
        co_return;
      }
      Report("Started");
    } else if (!NetworkReachable()) {
      BundlesManager::LogMessage(fmt::format("Skip Load: {} Not Reachable network", identifier_), false);
      // With no connection and no permission to wait, the load ends here without using up any
      // attempts.
      BreakLoad(nullptr);
      co_return;
    } else {
      Report("Started");
    }
  }
  const std::string alternative = AlternativeAddress();

  while (true) {
    if (gone()) {
      co_await OutlastStaleRun(run);
      co_return;
    }
    // The shared flag is read anew for each request, so a switch made by another loader takes
    // effect here at the next attempt.
    const std::string address = UsingAlternativeServer() && !alternative.empty() ? alternative : identifier_;
    load_operation_ = std::make_unique<BundleRequest>(address, bundle_hash_, kRequestTimeoutSeconds);
    BundleRequest* request = load_operation_.get();
    float last_progress = 0;
    double time_to_abort = -1;
    bool aborted = false;
    while (!request->IsDone() && !gone() && !aborted) {
      co_await NextFrame();
      // Reset destroys the request, so the raw pointer must not be touched after a wait until this
      // check has passed.
      if (gone()) break;
      request->Poll();
      const float p = request->Progress();
      // Stall watch: -1 means no deadline is set. The first poll without progress sets one
      // kStallSeconds ahead, any progress removes it, and a poll past it aborts. As last_progress
      // starts at 0, a transfer that never begins is caught too, while a slow one that keeps
      // moving is not.
      if (NearlyEqual(p, last_progress)) {
        if (time_to_abort < 0) {
          time_to_abort = Time::RealNow() + kStallSeconds;
        } else if (time_to_abort < Time::RealNow()) {
          aborted = true;
          request->Abort();
        }
      } else {
        last_progress = p;
        time_to_abort = -1;
      }
      if (!cached_version_) {
        // Zero stands for a length not known yet; the first one that arrives is kept.
        if (content_length_ == 0 && request->ContentLength()) content_length_ = *request->ContentLength();
        if (last_error_.empty()) BundleDialogs::FollowReachability();
      }
    }

    std::string error;
    // Tested ahead of the response code and error text, so a stalled request is counted as a
    // timeout whatever it reports itself.
    if (aborted) {
      error = "Timeout";
    } else if (gone()) {
      load_operation_.reset();
      co_await OutlastStaleRun(run);
      co_return;
    } else if (request->ResponseCode() == kNotFound) {
      // With the update dialog shown, the routine gives no result and idles until the loader is
      // done or reset. In the other case a 404 ends the load at once, with no retry and no change
      // of server.
      if (allow_update_app_dialogue_ && !IsStandalone()) {
        BundleDialogs::HideServiceMessage();
        Report("Not found " + request->Url());
        BundleDialogs::ShowUpdateRequired();
        while (!gone()) co_await NextFrame();
        co_await OutlastStaleRun(run);
        co_return;
      }
      BreakLoad(nullptr);
      load_operation_.reset();
      co_return;
    } else if (!request->Error().empty()) {
      // The first failure on the main server costs no attempt: it sets the shared flag and goes
      // straight to the alternative. From then on the flag is set, so failures fall through and
      // are counted.
      if (!alternative.empty() && !UsingAlternativeServer()) {
        UseAlternativeServer();
        load_operation_.reset();
        continue;
      }
      error = fmt::format("{}|Code:{}", request->Error(), request->ResponseCode());
    } else {
      BundlesManager::LogMessage(
          fmt::format("Complete: {} Cached: {}", request->Url(), Bool(cached_version_)), false);
      // The loader is not done on this path, so Progress() gives the request's own value and not
      // the fixed 1.
      if (Progress() != 1) {
        Report("Not fully downloaded");
        BundlesManager::LogMessage(fmt::format("Bundle was loaded not fully: {}:{}/{}", request->Url(),
                                               request->DownloadedBytes(), content_length_),
                                   false);
        ClearAllCachedVersions();
        load_operation_.reset();
        continue;
      }
      loaddedBundle_ = request->Bundle();
      // A request that finished without an error but holds no bundle is counted like a failed
      // transfer.
      if (!loaddedBundle_) {
        error = fmt::format("Bundle is Null|Code:{}", request->ResponseCode());
      } else {
        if (!cached_version_) {
          Report("Done");
          ContentPath::ClearOtherCachedVersions(identifier_, bundle_hash_);
        }
        // The receivers are handed this copy, so what they do to loaddedBundle_ does not change
        // the reference they were given.
        BundlePtr bundle = loaddedBundle_;
        load_operation_.reset();
        BreakLoad(bundle);
        co_return;
      }
    }

    // A counted error.
    if (IsBreakOnError(error)) {
      load_operation_.reset();
      co_return;
    }
    load_operation_.reset();
    // Without waiting for a connection, or on a desktop system, the same failure is counted twice.
    // Starting with 3 attempts, the first failure leaves 1; the second takes that one and its
    // repeat count ends the load.
    if (!allow_wait_connection_ || IsStandalone()) {
      if (IsBreakOnError(last_error_)) co_return;
    }
    // The loader may be reset or finished during this pause, which the check at the top of the
    // loop picks up before a new request is made.
    co_await Seconds(kRetryDelaySeconds);
  }
}

}  // namespace engine
