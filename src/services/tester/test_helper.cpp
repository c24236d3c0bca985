/*
 * Draws a movable overlay button with the frame rate, an information panel, a time-scale slider
 * and a log of errors. The component lives on the service container's object, where SetOn adds or
 * destroys it. OnEnable hooks it to the log, the ad events and the immediate-mode layer, and
 * OnDisable unhooks it. OnLateUpdate handles dragging and refreshes the figures about once a
 * second, while Draw shows the stored values and reacts to the controls.
 */
#include "services/tester/test_helper.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_stream_container.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/immediate/immediate_ui.h"
#include "framework/services/service_container.h"
#include "services/ads/ads_manager.h"

namespace engine {
namespace {

TestHelper* Find() { return ServiceContainer::GameObject().GetComponent<TestHelper>(); }

// The immediate-mode controls draw plain text: the markup's tags are left out.
std::string WithoutTags(const std::string& text) {
  // "<b>5</b>" becomes "5". A "<" with no ">" after it is kept as text.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const size_t end = text.find('>', i);
      if (end != std::string::npos) {
        // The loop's own increment then steps past the ">".
        i = end;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

bool TestHelper::Exists() { return Find() != nullptr; }

// Asking for the state it is already in does nothing, so a second helper is not added.
void TestHelper::SetOn(bool on) {
  TestHelper* helper = Find();
  if (on && !helper) ServiceContainer::AddComponent<TestHelper>();
  if (!on && helper) World::Get().Destroy(*helper);
}

// Below 15 is red, 15 to 49 orange; from 50 on the empty result means no tag, and RebuildInfo then
// leaves out the closing tag too.
std::string TestHelper::FpsColour(int fps) {
  constexpr int kRed = 15, kOrange = 50;
  if (fps < kRed) return "<color=red>";
  return fps < kOrange ? "<color=orange>" : "";
}

// Maps the slider's 0 to 6 onto scales 0 to 3 in steps of 0.5: 3.7 is floored to 3 and gives 1.5.
float TestHelper::TimeScaleOf(float slider) { return std::floor(std::clamp(slider, 0.0f, 6.0f)) * 0.5f; }

void TestHelper::OnEnable() {
  const float w = static_cast<float>(Application::ScreenWidth()),
              h = static_cast<float>(Application::ScreenHeight());
  // Sized from the longer and shorter sides: on 1080 by 1920 the button is 124.8 wide and 64.8
  // high.
  mainBtnRect = {0.01f * w, 0.5f * h, 0.065f * std::max(w, h), 0.06f * std::min(w, h)};
  systemInfoRect = {5, 0, 0.5f * w, 0.5f * h};
  // The listener captures this, so OnDisable has to remove it. It passes an empty trace, so the
  // trace loop in HandleLog adds nothing for these lines.
  log_listener_ = Log::AddListener(
      [this](LogLevel level, std::string_view line) { HandleLog(static_cast<int>(level), line, {}); });
  AdsManager::OnInterstitialShown().Add(this, &TestHelper::CountFullscreenAd);
  AdsManager::OnRewardedShown().Add(this, &TestHelper::CountFullscreenAd);
  ui::ImmediateUi::Get().Draw().Add(this, &TestHelper::Draw);
}

void TestHelper::OnDisable() {
  if (log_listener_ >= 0) Log::RemoveListener(log_listener_);
  // Below zero means not registered, so a repeated disable does not remove the listener twice.
  log_listener_ = -1;
  AdsManager::OnInterstitialShown().Remove(this, &TestHelper::CountFullscreenAd);
  AdsManager::OnRewardedShown().Remove(this, &TestHelper::CountFullscreenAd);
  ui::ImmediateUi::Get().Draw().Remove(this, &TestHelper::Draw);
}

void TestHelper::HandleLog(int level, std::string_view condition, std::string_view stack_trace) {
  if (level != static_cast<int>(LogLevel::Error)) return;
  ++errorsCount;
  errorsList += fmt::format("-- {}\n", condition);
  // Counts the extra lines that wrapping long text would take.
  additionalLine += static_cast<int>(condition.size()) / kCharactersPerLine;
  int lines = 0;
  size_t begin = 0;
  while (begin < stack_trace.size() && lines < kTraceLines) {
    size_t end = stack_trace.find('\n', begin);
    if (end == std::string_view::npos) end = stack_trace.size();
    const std::string_view line = stack_trace.substr(begin, end - begin);
    begin = end + 1;
    // Blank lines are skipped without using up the kTraceLines limit.
    if (line.empty()) continue;
    additionalLine += static_cast<int>(line.size()) / kCharactersPerLine;
    errorsList += fmt::format(" > {}\n", line);
    ++lines;
  }
  errorsList += "\n";
}

void TestHelper::OnLateUpdate() {
  const float h = static_cast<float>(Application::ScreenHeight());
  if (const Input::Pointer* p = Input::Get().Primary()) {
    // Pointer y grows upwards and the button's rectangle downwards, so y is flipped before the two
    // are compared.
    const float x = p->position.x, y = h - p->position.y;
    const bool inside = x >= mainBtnRect.x && x <= mainBtnRect.x + mainBtnRect.width && y >= mainBtnRect.y &&
                        y <= mainBtnRect.y + mainBtnRect.height;
    if (p->pressed && inside) {
      // Keeps the distance from the pointer to the button's centre, so the button does not jump
      // when grabbed. With x 10 and width 60, a press at 30 stores 10; moving to 50 puts x at 50 +
      // 10 - 30 = 30, the same 20 units.
      startTouchX = mainBtnRect.x + mainBtnRect.width / 2 - x;
      startTouchY = mainBtnRect.y + mainBtnRect.height / 2 - y;
      drag = true;
    }
    if (drag && p->down) {
      mainBtnRect.x = x + startTouchX - mainBtnRect.width / 2;
      mainBtnRect.y = y + startTouchY - mainBtnRect.height / 2;
    }
    if (p->released) drag = false;
  }
  // The dragging above runs every frame; what follows runs about once a second, in real time, so
  // the time scale does not affect it.
  if (Time::RealNow() < nextUpdateTime) return;
  nextUpdateTime = Time::RealNow() + 1;
  // Taken from the latest frame alone, not averaged: 0.016 seconds gives 62. A zero delta gives 0.
  lastFPS = Time::UnscaledDelta() > 0 ? static_cast<int>(1 / Time::UnscaledDelta()) : 0;
  // One count per refresh, hence roughly seconds.
  if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
  if (open) RebuildInfo();
}

void TestHelper::RebuildInfo() {
  constexpr int kSecondsPerMinute = 60;
  const Scene* scene = World::Get().ActiveScene();
  const std::string name = scene ? scene->Name() : std::string();
  // The scene's time starts at the rebuild that first sees its name, and OnLateUpdate rebuilds
  // only while the panel is open.
  if (name != scene_name_) {
    scene_name_ = name;
    scene_since_ = Time::RealNow();
  }
  const int now = static_cast<int>(Time::RealNow());
  std::string info =
      fmt::format("Scene: <b>{}</b> : {} sec", name, static_cast<int>(Time::RealNow() - scene_since_));
  info += fmt::format("\nInter: {} (Count {}) {}",
                      AdsManager::IsAdReady(AdFormat::Interstitial) ? "Ready" : "Loading", interShownCount,
                      AdsManager::GetInfoLastActiveAd(AdFormat::Interstitial));
  info += AdsManager::GetBannerVisible() ? fmt::format("\nBanner: {} sec visible", bannerVisibleTime)
                                         : fmt::format("\nBanner: HIDDEN (Total {} sec)", bannerVisibleTime);
  // Minutes are not wrapped into hours: 3725 seconds reads 62:05.
  info += fmt::format("\nTime: {:02}:{:02}", now / kSecondsPerMinute, now % kSecondsPerMinute);
  const std::string colour = FpsColour(lastFPS);
  info += fmt::format("\n{} FPS: {}{}", colour, lastFPS, colour.empty() ? "" : "</color>");
  totalSystemInfo = std::move(info);
}

void TestHelper::Draw() {
  const float w = static_cast<float>(Application::ScreenWidth()),
              h = static_cast<float>(Application::ScreenHeight());
  constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
  // The open log covers the screen, so the immediate-mode layer keeps every touch from the scene.
  if (openErrorsLog) {
    ImGui::SetNextWindowPos({5, 0});
    ImGui::SetNextWindowSize({w - 15, h});
    ImGui::Begin("Errors", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    if (ImGui::Button("Close the log", {w - 40, mainBtnRect.height})) {
      errorContent.clear();
      openErrorsLog = false;
    }
    ImGui::TextUnformatted(errorContent.c_str());
    ImGui::End();
    // The log's window is ended before this return, as each Begin needs its End.
    return;
  }
  ImGui::SetNextWindowPos({mainBtnRect.x, mainBtnRect.y});
  ImGui::Begin("TestHelperButton", nullptr, kBare | ImGuiWindowFlags_AlwaysAutoResize);
  // The temporary string lives until the whole condition is evaluated, so its pointer stays valid
  // during the call.
  if (ImGui::Button(open ? "Hide" : std::to_string(lastFPS).c_str(), {mainBtnRect.width, mainBtnRect.height}))
    open = !open;
  if (errorsCount > 0 && ImGui::Button(fmt::format("ERRORS: {}", errorsCount).c_str(),
                                       {mainBtnRect.width * 2, mainBtnRect.height})) {
    // A copy, so errors arriving while the log is open do not change the text being read.
    errorContent = errorsList;
    const long lines = std::count(errorContent.begin(), errorContent.end(), '\n');
    Log::Info(fmt::format("Font size = {}, {}", static_cast<int>(mainBtnRect.height / 2), lines));
    openErrorsLog = true;
  }
  ImGui::End();
  if (!open) return;
  ImGui::SetNextWindowPos({systemInfoRect.x, systemInfoRect.y});
  ImGui::Begin("TestHelperInfo", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs |
                   ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::TextUnformatted(WithoutTags(totalSystemInfo).c_str());
  ImGui::End();
  ImGui::SetNextWindowPos({mainBtnRect.x + 1.1f * mainBtnRect.width, mainBtnRect.y - mainBtnRect.height});
  ImGui::Begin("TestHelperScale", nullptr, kBare | ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::Text("Scale x%.1f", Time::Scale());
  // The inverse of TimeScaleOf: scale 1.5 puts the slider at 3.
  float slider = Time::Scale() * 2;
  ImGui::SetNextItemWidth(3 * mainBtnRect.width);
  if (ImGui::SliderFloat("##scale", &slider, 0, 6, "")) {
    Time::SetScale(TimeScaleOf(slider));
    // The audio groups are told once, on the first change, to follow the time scale; null entries
    // are skipped.
    if (!firstChange) {
      firstChange = true;
      for (AudioStreamContainer* group : AudioControllerBase::GetGroups())
        if (group) group->SetHandleTimeScale(true);
    }
  }
  ImGui::End();
}

}  // namespace engine
