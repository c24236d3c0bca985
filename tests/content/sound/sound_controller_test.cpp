/*
 * Runs the sound controller on a stepped frame loop and checks the clips and pauses a name list
 * turns into, the groups' settings and mutes, the log, and whether the returned handles are live.
 * A handler from Play holds the queue before anything sounds, so some tests read it directly,
 * while others call Start and then run frames until a condition holds. SceneChangeGateTest builds
 * on the same clips and adds a scene change kept unfinished, during which load progress decides
 * whether new sounds are accepted. The settings store, the log and the static controller are
 * shared within a test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_stream_container.h"
#include "content/sound/group_queries.h"
#include "content/sound/sound_fixture.h"
#include "content/sound/stream_group.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/sound/sound_system.h"
#include "framework/ads/ads_interop.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/platform.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;
// Group(), GetGroup() and the list from GetGroups() take plain ints, so each enumerator's value
// has to equal its group's position in that list.
constexpr int kFx = static_cast<int>(StreamGroup::FX);
constexpr int kVoice = static_cast<int>(StreamGroup::VOICE);
constexpr int kMusic = static_cast<int>(StreamGroup::MUSIC);

struct SoundControllerTest : testing::SoundTest {
  SoundControllerTest() {
    // The names "x" and "y" are left unregistered on purpose: the tests use them as names without
    // a clip.
    AddClip("a", 1);
    AddClip("b", 1);
    AddClip("tune", 5);
  }
  // Reads the queue from the handler itself, in playing order, so nothing has to be started.
  static std::vector<std::string> ClipNames(const AudioHandler& h) {
    std::vector<std::string> out;
    for (const AudioClip& clip : h.audio_clips) out.push_back(clip.Name());
    return out;
  }
};

TEST_F(SoundControllerTest, NameListsBecomeQueuesWithTheirPauses) {
  struct Case {
    Names names;
    Names clips;
    // Entry i is the wait before clip i, and one entry more than there are clips is the wait after
    // the last. In the first case "a" gets 0, "b" gets 1.5 + 0.5 = 2 because "x" drops out, and
    // the closing 2 follows "b". A pause that is no number, such as "||soon", counts as 0. A lone
    // item has no list at all, which differs from a list of zeros.
    std::optional<std::vector<float>> pauses;
  };
  const Case cases[] = {
      // The pauses around a name without a clip add up before the next clip; a last pause waits after it.
      {{"a", "||1.5", "x", "||0.5", "b", "||2"}, {"a", "b"}, std::vector<float>{0, 2, 2}},
      {{"||1", "a"}, {"a"}, std::vector<float>{1}},
      {{"a", "||soon", "b"}, {"a", "b"}, std::vector<float>{0, 0}},
      // A lone item is a name, even when it reads as a pause.
      {{"||1"}, {}, std::nullopt},
      {{"a"}, {"a"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.front());
    // Without this, a line logged by an earlier case would fail the emptiness check of a later
    // one.
    driver.ClearLog();
    const AudioHandler h = AudioControllerBase::Play(c.names);
    EXPECT_EQ(ClipNames(h), c.clips);
    EXPECT_EQ(h.intervals, c.pauses);
    // Holds for the lone "||1" too: it finds no clip, yet the queue message is not logged for it.
    EXPECT_TRUE(driver.LogLines("No sound was found for a queue!").empty());
  }
  AudioControllerBase::Play(Names{"x", "||1", "y"});
  // The length counts the raw items, so the pause between the two unknown names is included: 3,
  // not 2.
  EXPECT_EQ(driver.LogLines("Audio ► No sound was found for a queue! Sound Names: Length = 3\n0:\tx").size(),
            1u);
}

TEST_F(SoundControllerTest, GroupsComeFromTheSettingsAndTheirStoredValues) {
  platform::SettingsStore& store = Application::GetPlatform().GetSettings();
  store.SetInt("qivgroupmutedFX", 2);  // only exactly 1 means muted
  store.SetInt("qivgroupmutedVOICE", 1);
  store.SetFloat("qivgroupvolumeMUSIC", 0.5f);
  // The stored values are written before this call, so the groups it returns must already reflect
  // them.
  const auto groups = AudioControllerBase::GetGroups();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[kFx]->Name(), "FX");
  EXPECT_FALSE(groups[kFx]->IsMuted());
  EXPECT_TRUE(groups[kVoice]->IsMuted());
  EXPECT_TRUE(groups[kMusic]->IsMusicLike());
  EXPECT_TRUE(groups[kMusic]->Solo());
  // The stored volume scales the group's multiplier from the settings: 0.5 * 0.3 = 0.15.
  EXPECT_FLOAT_EQ(groups[kMusic]->VolumeMultiplierForStreams(), 0.5f * 0.3f);
  EXPECT_EQ(groups[kFx]->Holder().Name(), "[FX] AudioSources");
  // An id beyond the three groups still gets a printable name.
  EXPECT_EQ(GetDefaultNameGroup(7), "Id 7");
}

TEST_F(SoundControllerTest, TheGamesGroupQueriesAskTheMusicOrTheEffectsMute) {
  // Exactly one group is muted per case. The VOICE row shows that the voice's own mute reaches
  // neither answer.
  const struct {
    StreamGroup muted;
    bool voice_answer;  // voice is no music: it answers with the effects' mute
    bool music_answer;
  } cases[] = {
      {StreamGroup::VOICE, false, false}, {StreamGroup::FX, true, false}, {StreamGroup::MUSIC, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.muted));
    // Clears the mute left by the case before, so that only one group's mute can explain the
    // answers.
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->Mute(false);
    AudioController::GetGroup(c.muted)->Mute(true);
    EXPECT_EQ(Common::IsGroupSettingsMuted(StreamGroup::VOICE), c.voice_answer);
    EXPECT_EQ(Common::IsGroupSettingsMuted(StreamGroup::MUSIC), c.music_answer);
  }
  EXPECT_TRUE(Common::IsSoloGroup(StreamGroup::MUSIC));
  EXPECT_FALSE(Common::IsMusicLikeGroup(StreamGroup::VOICE));
  EXPECT_FALSE(Common::IsSoloGroup(static_cast<StreamGroup>(5)));  // outside the settings
}

TEST_F(SoundControllerTest, BadGroupsAndEmptyPicksAreLoggedAndPlayNothing) {
  // With three groups, 3 is the first index past the end. Each bad lookup logs its own line, hence
  // two below.
  EXPECT_EQ(AudioControllerBase::GetGroup(3), nullptr);
  EXPECT_EQ(AudioControllerBase::GetGroup(-1), nullptr);
  EXPECT_EQ(driver.LogLines("Audio Groups are not initialized!").size(), 2u);
  EXPECT_FALSE(AudioControllerBase::Play(Names{"a"}).Group(9).Start().IsLive());
  const AudioHandler none = AudioControllerBase::PlayRandom({});
  EXPECT_TRUE(none.audio_clips.empty());
  EXPECT_EQ(driver.LogLines("PlayRandom").size(), 1u);
  // A list of one leaves the random pick a single outcome.
  EXPECT_EQ(ClipNames(AudioControllerBase::PlayRandom({"b"})), Names{"b"});
  EXPECT_FALSE(AudioControllerBase::Play(std::vector<AudioClip>{}).Start().IsLive());
  // The count spans the whole test, so neither the empty random pick nor the bad group may log
  // this message.
  EXPECT_EQ(driver.LogLines("ArgumentNull - AudioClips can not be empty!").size(), 1u);
}

// The handler added below is a lambda without captures, turned into a plain function pointer by
// the unary plus, so it can't reach a test's locals. The flag therefore lives in static storage,
// and has to be reset before use.
bool& AdsMuted() {
  static bool muted = false;
  return muted;
}

TEST_F(SoundControllerTest, MasterVolumeIsTheListenersAndOnlyASavedOneMutesTheAds) {
  AdsMuted() = false;
  AdsInterop::OnMuteSoundsChanged().Add(+[](bool muted) { AdsMuted() = muted; });
  platform::SettingsStore& store = Application::GetPlatform().GetSettings();
  AudioControllerBase::SetVolume(0.004f);
  EXPECT_FLOAT_EQ(SoundSystem::GetMixer().ListenerVolume(), 0.004f);
  EXPECT_FALSE(store.HasKey("QIVMainVolume"));
  EXPECT_FALSE(AdsMuted());
  // The same volume again, now saved: it is stored unrounded, and though above zero it is low
  // enough to count as muted for the ads.
  AudioControllerBase::SetVolume(0.004f, true);
  EXPECT_FLOAT_EQ(store.GetFloat("QIVMainVolume"), 0.004f);
  EXPECT_TRUE(AdsMuted());
  AudioControllerBase::Mute(false);
  EXPECT_FALSE(AudioControllerBase::IsMuted());
  AudioControllerBase::Mute(true);
  EXPECT_TRUE(AudioControllerBase::IsMuted());
}

TEST_F(SoundControllerTest, SoloGroupStopsItsOtherSoundsUnlessTheyWaitForTheirEnd) {
  PlayingSound first = AudioControllerBase::PlayMusic("tune");
  ASSERT_TRUE(first.IsLive());
  // The first sound has no completion callback, so the solo group may stop it at once, before any
  // frame runs.
  PlayingSound second = AudioControllerBase::Play(Names{"a"}).Group(kMusic).Start();
  EXPECT_FALSE(first.IsLive());
  EXPECT_TRUE(second.IsLive());
  bool completed = false;
  // The completion callback is what protects this sound: the next one starts beside it, and the
  // refusal to stop it is logged.
  PlayingSound kept =
      AudioControllerBase::Play(Names{"b"}).Group(kMusic).OnComplete([&] { completed = true; }).Start();
  PlayingSound third = AudioControllerBase::Play(Names{"tune"}).Group(kMusic).Start();
  EXPECT_TRUE(kept.IsLive());
  EXPECT_TRUE(third.IsLive());
  EXPECT_EQ(driver.LogLines("[MUSIC] Sound b cannot be stopped due to SOLO playback").size(), 1u);
  // Being kept is not enough; the 1 s clip must also reach its end and report it.
  EXPECT_TRUE(RunUntil([&] { return completed; }, 3));
}

TEST_F(SoundControllerTest, ALineThatBeginsHushesTheVoiceStillSpeakingWhoseStreamPlaysOn) {
  AddClip("long", 3);
  // Returns the first stream of the group playing that clip, or null. The pointer doesn't own the
  // stream.
  const auto stream_of = [](int group, std::string_view clip) -> AudioStream* {
    for (const auto& stream : AudioControllerBase::GetGroup(group)->Elements())
      if (stream->IsPlayingClip(clip, true)) return stream.get();
    return nullptr;
  };
  // A looping reminder that waits a second before each "long"; an effect beside it.
  PlayingSound reminder =
      AudioControllerBase::Play(Names{"long"}).Intervals({1, 1}).Group(kVoice).Loop(true).Start();
  PlayingSound effect = AudioControllerBase::Play(Names{"tune"}).Group(kFx).Start();
  // A line during the reminder's pause hushes nothing.
  PlayingSound early = AudioControllerBase::PlayVoice("a");
  AudioStream* early_stream = stream_of(kVoice, "a");
  ASSERT_NE(early_stream, nullptr);
  // The reminder's 1 s pause and the 1 s clip "a" run out at about the same time, so the check
  // that follows accepts an early line that has ended as well as one fully hushed.
  ASSERT_TRUE(
      RunUntil([&] { return stream_of(kVoice, "long") && stream_of(kVoice, "long")->IsSounding(); }, 2));
  // Now the reminder speaks over the early line's last moments: the early line gives way.
  EXPECT_TRUE(RunUntil([&] { return !early.IsLive() || early_stream->Hushed() == 1; }, 0.5));
  AudioStream* reminder_stream = stream_of(kVoice, "long");
  EXPECT_EQ(reminder_stream->Hushed(), 0);
  // Praise begins while the reminder speaks: the reminder falls silent within the hand-over, but
  // plays on, and its next round is heard again; effects never give way.
  PlayingSound praise = AudioControllerBase::PlayVoice("b");
  // Hushed() runs from 0, untouched, to 1, silent. The change takes some frames, so it is polled
  // rather than checked at once.
  EXPECT_TRUE(RunUntil([&] { return reminder_stream->Hushed() == 1; }, 0.4));
  EXPECT_TRUE(reminder.IsLive());
  EXPECT_EQ(stream_of(kFx, "tune")->Hushed(), 0);
  EXPECT_TRUE(RunUntil([&] { return !praise.IsLive(); }, 2));
  // When the praise ends, at most about 2 s of the 3 s clip are left, plus the pauses of 1 s each,
  // so 5 s covers the wait for the next round.
  EXPECT_TRUE(RunUntil([&] { return reminder_stream->IsSounding() && reminder_stream->Hushed() == 0; }, 5));
  EXPECT_TRUE(reminder.IsLive());
}

TEST_F(SoundControllerTest, SweepsReachEveryGroupOrOnlyTheSounds) {
  PlayingSound fx = AudioControllerBase::Play(Names{"a"}).Loop(true).Start();
  PlayingSound voice = AudioControllerBase::PlayVoice("b", 1, true);
  PlayingSound music = AudioControllerBase::PlayMusic("tune");
  AudioControllerBase::SetSoundsVolume(0.5f);
  EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(kFx)->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(kMusic)->Volume(), 1);
  // With true the sweep spares the music; the plain call further down takes it as well.
  AudioControllerBase::Release(true);
  EXPECT_FALSE(fx.IsLive());
  EXPECT_FALSE(voice.IsLive());
  EXPECT_TRUE(music.IsLive());
  AudioControllerBase::Release();
  EXPECT_FALSE(music.IsLive());
}

// A change to an empty scene held short of activation, so that the loader stays busy while the
// test reports the load progress itself.
struct SceneChangeGateTest : SoundControllerTest {
  SceneChangeGateTest() {
    // The loading callback reports success and adds nothing, so both scenes are empty.
    SceneLoading::Get().SetBuildList({"InitScene", "A"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
    AudioControllerBase::Init();  // the game's first sounds have set it up long before
  }
  void HoldChange() {
    // With activation withheld the change can't finish, and IsLoadingLevel() stays true until a
    // test allows it.
    SceneLoaderBase::SwitchToScene("A")->AllowSceneActivation(false);
    ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
  }
};

TEST_F(SceneChangeGateTest, DarkScreenStopsAllButMusicAndRefusesNewSoundsUntilHalfLoaded) {
  // Both sounds loop, so their 1 s clips can't simply run out and pass for having been stopped by
  // the dark screen.
  PlayingSound fx = AudioControllerBase::Play(Names{"a"}).Loop(true).Start();
  PlayingSound voice = AudioControllerBase::PlayVoice("b", 1, true);
  PlayingSound music = AudioControllerBase::PlayMusic("tune");
  HoldChange();
  // The curtain is dark as soon as the change has begun: there is no curtain to draw here.
  ASSERT_TRUE(RunUntil([&] { return !fx.IsLive(); }, 1));
  EXPECT_FALSE(voice.IsLive());
  EXPECT_TRUE(music.IsLive());
  bool completed = false;
  EXPECT_FALSE(AudioControllerBase::Play(Names{"a"}).OnComplete([&] { completed = true; }).Start().IsLive());
  // The gate opens only above one half: 0.5 is still closed, 0.51 is open. The last step back to
  // 0.4 shows that it follows the latest report and doesn't stay open once opened.
  for (const auto& [progress, open] : {std::pair{0.3f, false}, {0.5f, false}, {0.51f, true}, {0.4f, false}}) {
    SCOPED_TRACE(progress);
    SceneLoaderBase::OnLoadProgressChange()(progress);
    EXPECT_EQ(AudioControllerBase::IsValidPlay(), open);
    EXPECT_EQ(AudioControllerBase::PlayVoice("a").IsLive(), open);
    // Ends the line accepted at 0.51, so that it doesn't play on into the next step.
    AudioControllerBase::Release();
  }
  // Gives a late callback frames to arrive in: a refused sound must never report completion.
  driver.Frames(3);
  EXPECT_FALSE(completed);
}

TEST_F(SceneChangeGateTest, ClosedGateReopensOnceTheChangeHasEnded) {
  HoldChange();
  driver.Frames(3);
  SceneLoaderBase::OnLoadProgressChange()(0.3f);  // a waiting resource a third of the way
  PlayingSound refused = AudioControllerBase::PlayVoice("a");
  EXPECT_FALSE(refused.IsLive());
  // A task waiting on the refused sound waits as long as the gate is closed.
  const Wait wait = refused.UntilDone();
  EXPECT_TRUE(wait.custom->KeepWaiting());
  SceneLoaderBase::GetTransitionHandler()->AllowSceneActivation();
  ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
  // During a change 0.1 would keep the gate closed, so an open gate here comes from the change
  // having ended, not from the progress.
  SceneLoaderBase::OnLoadProgressChange()(0.1f);  // no change runs, so the next query opens it
  EXPECT_TRUE(AudioControllerBase::IsValidPlay());
  EXPECT_TRUE(AudioControllerBase::PlayVoice("a").IsLive());
  // The wait ends with the gate's reopening, although the refused sound itself never played.
  EXPECT_FALSE(wait.custom->KeepWaiting());
}

}  // namespace
}  // namespace engine
