/*
 * Runs scene changes with the game's panel templates and reads what the user would see meanwhile.
 * A resource of known size makes the loader show a service message with the byte count and a
 * translated text, which must disappear when the resources are done or the change is stopped.
 * Without a reachable scene, a warning panel takes over. Change drives the frames and lets a test
 * look at the screen after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_loading.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/panels_fixture.h"
#include "framework/panels/service_message.h"
#include "framework/panels/warning_panel.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/transition_handler.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/services/service_container.h"
#include "framework/settings/framework_language.h"

namespace engine {
namespace {

// What a scene change tells the user under its curtain, with the game's own templates.
struct SceneChangeNoticesTest : testing::PanelsTest {
  void SetUp() override {
    PanelsTest::SetUp();
    SceneLoading::Get().SetBuildList({"InitScene", "A", "MainMenu"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
  }
  // The callback runs after each frame, while messages that vanish before the change ends can
  // still be seen. A change that never ends leaves the loop after 200 frames.
  void Change(const std::string& target, const std::function<void()>& each_frame = {}) {
    SceneLoaderBase::SwitchToScene(target);
    for (int i = 0; i < 200 && SceneLoaderBase::IsLoadingLevel(); ++i) {
      driver.Frame();
      if (each_frame) each_frame();
    }
  }
};

// A download of a known size: a megabyte over four frames.
struct Download : ILoadable {
  int frame = 0;
  bool sized = true;
  std::string Identifier() const override { return "download"; }
  bool IsDone() const override { return frame >= 4; }
  float Progress() const override { return frame / 4.f; }
  // An empty string stands for an unknown size. Otherwise each frame adds 256, so the text goes
  // from 0/1024 Kb over 256/1024 Kb up to 1024/1024 Kb.
  std::string GetProgressBytesString() const override { return sized ? LoadableBytes(frame) : std::string(); }
  static std::string LoadableBytes(int frame) { return std::to_string(frame * 256) + "/1024 Kb"; }
  Task Load() override {
    while (frame < 4) {
      co_await NextFrame();
      ++frame;
    }
  }
  // Moves the count to its end, so a disposed resource reports itself done.
  void Dispose() override { frame = 4; }
};

TEST_F(SceneChangeNoticesTest, ADownloadOfKnownSizeShowsItsProgressLowOnTheScreenInTheUsersLanguage) {
  const std::pair<LanguageNumber, std::string> cases[] = {
      {10, " Please wait, the update is downloading."},
      {30, " Пожалуйста, подождите, скачивается обновление."},
  };
  for (const auto& [language, message] : cases) {
    // The init-capture copies the value, since C++17 does not let a lambda capture a structured
    // binding by name.
    FrameworkLanguage::SetLanguageSource([language = language] { return language; });
    auto download = std::make_shared<Download>();
    WaitingResources::AddLoadable(download);
    std::vector<std::string> shown;
    // The target depends on the active scene so that both passes make a real change: first from
    // InitScene to A, then from A to MainMenu.
    Change(SceneLoaderBase::GetCurrentSceneName() == "A" ? "MainMenu" : "A", [&] {
      ServiceMessage* notice = ServiceMessage::Agent();
      // The message object may not have been made yet, or may exist but be hidden; neither counts
      // as shown.
      if (!notice || !notice->GetObject().ActiveSelf()) return;
      const std::string text = notice->GetObject().Find("Message")->GetComponent<ui::Text>()->Value;
      // Frames that repeat the last text are skipped, which leaves one entry for each step of the
      // download.
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    });
    ASSERT_TRUE(download->IsDone()) << language;
    // The size as it stood after each wait, directly followed by the message.
    ASSERT_GE(shown.size(), 2u) << "the size follows the download: " << language;
    // The index doubles as the download's frame count: entry 0 must read 0/1024 Kb and entry 1
    // must read 256/1024 Kb. A skipped step would shift the rest and fail.
    for (size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i], Download::LoadableBytes(static_cast<int>(i)) + message) << language;
    Object& notice = ServiceMessage::Agent()->GetObject();
    EXPECT_FALSE(notice.ActiveSelf()) << "gone once the resources are done: " << language;
    EXPECT_EQ(notice.Find("Message")->GetComponent<ui::RectTransform>()->AnchorMin, glm::vec2(0.5f, 0));
    EXPECT_EQ(notice.Find("Message")->GetComponent<ui::Text>()->Alignment, ui::TextAnchor::kUpperRight);
  }
}

TEST_F(SceneChangeNoticesTest, AStoppedChangeTakesItsDownloadMessageAlong) {
  auto download = std::make_shared<Download>();
  // From -100 the download needs 104 waits to reach 4, more than the 100 frames the loop below
  // allows, so it cannot finish before the change is stopped.
  download->frame = -100;  // far from done
  WaitingResources::AddLoadable(download);
  SceneLoaderBase::SwitchToScene("A");
  for (int i = 0; i < 100 && !(ServiceMessage::Agent() && ServiceMessage::Agent()->GetObject().ActiveSelf());
       ++i)
    driver.Frame();
  ASSERT_TRUE(ServiceMessage::Agent() && ServiceMessage::Agent()->GetObject().ActiveSelf());
  TransitionHandler::Stop();
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // Nothing runs a frame between the stop and this check, so stopping itself has to hide the
  // message.
  EXPECT_FALSE(ServiceMessage::Agent()->GetObject().ActiveSelf());
}

TEST_F(SceneChangeNoticesTest, ADownloadOfUnknownSizeShowsNoMessage) {
  auto download = std::make_shared<Download>();
  download->sized = false;
  WaitingResources::AddLoadable(download);
  bool shown = false;
  Change("A", [&] {
    // Gathers over all frames, because a message that appeared briefly would be hidden again by
    // the time the change is over.
    shown = shown || (ServiceMessage::Agent() && ServiceMessage::Agent()->GetObject().ActiveSelf());
  });
  EXPECT_TRUE(download->IsDone());
  EXPECT_FALSE(shown);
}

TEST_F(SceneChangeNoticesTest, WithoutTheTargetOrTheFirstSceneTheNoConnectionPictureCoversTheCurtain) {
  // This replaces the fixture's list and leaves out MainMenu, so the fallback for an unknown
  // target fails as well.
  SceneLoading::Get().SetBuildList({"InitScene", "A"},
                                   [](const std::string&, Scene&, std::string&) { return true; });
  Change("Nowhere");
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "the change stays unfinished";
  EXPECT_EQ(driver.LogLines("First scene MainMenu are not found.").size(), 1u);
  WarningPanel* panel = WarningPanel::Current();
  ASSERT_TRUE(panel);
  Object& canvas = ServiceContainer::Canvas();
  // The last child of a canvas is drawn over its siblings, so the panel has to hold that place to
  // hide the curtain.
  EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), &panel->GetObject()) << "above the curtain";
  const Object* picture = panel->GetObject().Find("Panel/Picture");
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->ActiveSelf());
  EXPECT_EQ(picture->GetComponent<ui::Image>()->Source, "ui/Nointernet.png");
}

}  // namespace
}  // namespace engine
