/*
 * Checks sound requests and the handles they turn into. Play gives a request whose setters chain
 * until Start returns a handle, while PlayVoice returns a handle at once. Copies of a handle refer
 * to one stream in a numbered group, so the tests look at both the handle and the group's
 * elements. Frames must run before delayed callbacks and destroyed sources show their effect. The
 * last test leaves the fixture's made clips and takes its sounds through the localization store.
 */
#include <gtest/gtest.h>

#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "content/sound/audio_controller_base.h"
#include "content/sound/sound_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;
// PlayVoice has to use this same group, or the test of a voice already playing would find no line
// here.
constexpr int kVoice = 1;

struct SoundHandleTest : testing::SoundTest {
  SoundHandleTest() {
    AddClip("a", 2);
    AddClip("b", 3);
  }
};

TEST_F(SoundHandleTest, RequestSettingsBeforeAndAfterStart) {
  AudioHandler request = AudioControllerBase::Play(Names{"a"});
  // A negative volume gives 1, not silence.
  EXPECT_FLOAT_EQ(request.Volume(-3).volume, 1);
  request.Group(kVoice).Loop(true);
  // Endless looping is kept as -1 repeats.
  EXPECT_EQ(request.repeats, -1);
  PlayingSound sound = request.Start();
  ASSERT_TRUE(request.isSoundStarted());
  // After the start each of these four is answered with one log line, and group 2 does not replace
  // kVoice.
  request.Group(2).AllowDuplicate(false).IgnorePause(true).Intervals({1});
  for (const char* name : {"Group", "AllowDuplicate", "Ignore Pause", "Intervals"}) {
    EXPECT_EQ(driver.LogLines(std::string("Can't be changed ") + name + " after start").size(), 1u) << name;
  }
  EXPECT_EQ(request.stream_group_id, kVoice);
  // The clip was added as "a", so the group's search by name ignores case.
  EXPECT_TRUE(AudioControllerBase::GetGroup(kVoice)->IsSoundPlaying("A"));
  // Settings that the sound can take go to it.
  request.Volume(0.3f).Pitch(1.5f);
  EXPECT_FLOAT_EQ(sound.Volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound.Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(sound.Volume(-3).Volume(), 1);
}

// An existing list keeps its length: {0, 2} plus three times 0.5 gives {0.5, 2.5}, and the third
// value is dropped. With no list, or an empty one, the added values become the list.
TEST_F(SoundHandleTest, AddedIntervalsAddEntryByEntry) {
  struct Case {
    std::optional<std::vector<float>> before;
    std::vector<float> added;
    std::optional<std::vector<float>> after;
  };
  const Case cases[] = {
      {std::vector<float>{0, 2}, {0.5f, 0.5f, 0.5f}, std::vector<float>{0.5f, 2.5f}},
      {std::nullopt, {1, 2}, std::vector<float>{1, 2}},
      {std::vector<float>{}, {1}, std::vector<float>{1}},
      {std::vector<float>{3}, {}, std::vector<float>{3}},
  };
  for (const Case& c : cases) {
    AudioHandler request;
    request.intervals = c.before;
    request.AddIntervals(c.added);
    EXPECT_EQ(request.intervals, c.after);
  }
}

TEST_F(SoundHandleTest, FullLengthCountsClipsAtThePitchWithTheirPausesBefore) {
  driver.Frame();  // a frame time to count
  AudioHandler request({Clip("a"), Clip("b")});
  request.Intervals({1, 0.5f, 4}).Pitch(-1);
  // A pause of 1 before a and of 0.5 before b make 6.5 seconds with the clips, plus a fixed 0.1
  // and one frame for each clip. The third pause has no clip to precede and is left out, and pitch
  // -1 takes as long as 1.
  EXPECT_NEAR(request.CalculateFullLength(), 0.1 + 1 + 2 + 0.5 + 3 + 2 * Time::Delta(), 1e-4);
  request.Intervals({1});
  request.audio_clips.pop_back();
  request.Pitch(2);
  // At pitch 2 the two seconds of a take one, but the pause before it stays a whole second.
  EXPECT_NEAR(request.CalculateFullLength(), 0.1 + 1 + 1 + Time::Delta(), 1e-4);
}

TEST_F(SoundHandleTest, RequestsThatPlayNothingAnswerTheirCallersNextFrame) {
  int completed = 0;
  // No clip has this name, so Start gives back the empty handle. Handlers set on the request and
  // on the handle both wait for the next frame, which lets a caller chain them after Start.
  PlayingSound nothing = AudioControllerBase::Play(Names{"missing"}).OnComplete([&] { ++completed; }).Start();
  EXPECT_EQ(nothing, PlayingSound::Empty());
  int stopped = 0;
  nothing.OnStop([&] { ++stopped; }).OnComplete([&] { ++completed; });
  EXPECT_EQ(completed, 0);
  driver.Frame();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(stopped, 1);
  // The empty handle answers with 0.1 seconds, not 0, and with volume 1.
  EXPECT_FLOAT_EQ(nothing.TimeLeft(), 0.1f);
  EXPECT_FLOAT_EQ(nothing.Length(), 0.1f);
  EXPECT_FLOAT_EQ(static_cast<float>(nothing), 0.1f);
  EXPECT_FLOAT_EQ(nothing.Volume(), 1);
  EXPECT_EQ(nothing.Loops(), 0);
}

TEST_F(SoundHandleTest, VoiceAlreadyPlayingIsRetunedAndHandedBack) {
  PlayingSound first = AudioControllerBase::PlayVoice("a", 0.5f);
  bool completed = false;
  // The clip already plays in this group and duplicates are refused, so Start adds no stream: it
  // sets the new volume on the playing one, hooks the callback to it and returns an equal handle.
  PlayingSound again = AudioControllerBase::Play(Names{"a"})
                           .Group(kVoice)
                           .AllowDuplicate(false)
                           .Volume(0.9f)
                           .OnComplete([&] { completed = true; })
                           .Start();
  EXPECT_EQ(first, again);
  EXPECT_EQ(AudioControllerBase::GetGroup(kVoice)->Elements().size(), 1u);
  EXPECT_FLOAT_EQ(first.Volume(), 0.9f);
  EXPECT_TRUE(RunUntil([&] { return completed; }, 3));
  // With duplicates allowed, the default, one clip plays twice at once.
  PlayingSound one = AudioControllerBase::Play(Names{"a"}).Start();
  PlayingSound two = AudioControllerBase::Play(Names{"a"}).Start();
  EXPECT_TRUE(one.IsLive());
  EXPECT_TRUE(two.IsLive());
  EXPECT_FALSE(one == two);
}

TEST_F(SoundHandleTest, StaleHandleNeverTouchesTheNextSoundOnItsStream) {
  PlayingSound old = AudioControllerBase::Play(Names{"a"}).Start();
  PlayingSound copy = old;
  old.Stop();
  PlayingSound next = AudioControllerBase::Play(Names{"b"}).Start();
  ASSERT_EQ(AudioControllerBase::GetGroup(0)->Elements().size(), 1u);  // the same stream again
  QIVSettings::Settings().audio_controller_debug = true;
  // The copy was made for the stream that next now plays on, so each call has to notice that its
  // own sound is over, or it would change or stop next.
  copy.Volume(0.1f).Pitch(2).Stop();
  copy.Stop(1);
  copy.Pause(true);
  EXPECT_TRUE(next.IsLive());
  EXPECT_FLOAT_EQ(next.Volume(), 1);
  EXPECT_FLOAT_EQ(next.Pitch(), 1);
  EXPECT_FALSE(copy.IsLive());
  EXPECT_FALSE(copy == next);
  EXPECT_EQ(copy, PlayingSound::Empty());
  EXPECT_GE(driver.LogLines("Can not access the stream because it is already completed!").size(), 3u);
}

TEST_F(SoundHandleTest, HandlesOnOneStreamAreEqualAndHashAlike) {
  PlayingSound sound = AudioControllerBase::Play(Names{"a"}).Start();
  PlayingSound same = sound;
  PlayingSound other = AudioControllerBase::Play(Names{"b"}).Start();
  EXPECT_EQ(sound, same);
  EXPECT_EQ(sound.Hash(), same.Hash());
  EXPECT_FALSE(sound == other);
  EXPECT_FALSE(sound == PlayingSound());
  same.Dispose();  // forgets the sound without stopping it
  EXPECT_EQ(same, PlayingSound::Empty());
  EXPECT_TRUE(sound.IsLive());
}

TEST_F(SoundHandleTest, CustomSourcePlaysAndLeavesTheGroupAtItsStop) {
  auto* source = Object::Create("Radio")->AddComponent<AudioSource>();
  // A sound on a caller's own source is still listed in its group, and Stop takes it out at once,
  // without a frame.
  PlayingSound sound = AudioControllerBase::Play(Names{"a"}).Start(source);
  AudioStreamContainer& fx = *AudioControllerBase::GetGroup(0);
  ASSERT_EQ(fx.Elements().size(), 1u);
  EXPECT_TRUE(source->IsPlaying());
  sound.Stop();
  EXPECT_TRUE(fx.Elements().empty());
  // A source destroyed while it plays ends its sound without harm.
  auto* doomed = Object::Create("Doomed")->AddComponent<AudioSource>();
  PlayingSound lost = AudioControllerBase::Play(Names{"a"}).Start(doomed);
  World::Get().Destroy(doomed->GetObject());
  driver.Frames(3);
  EXPECT_FALSE(lost.IsLive());
  EXPECT_TRUE(fx.Elements().empty());
}

TEST_F(SoundHandleTest, SoundsOnADestroyedCustomSourceEndAndOnlyThoseThatWouldEndComplete) {
  const struct {
    const char* what;
    Names names;
    bool loop;
    bool completes;
  } cases[] = {
      {"looping clip", {"a"}, true, false},
      {"looping queue", {"a", "||0.5", "b"}, true, false},
      {"clip", {"a"}, false, true},
  };
  AudioStreamContainer& fx = *AudioControllerBase::GetGroup(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* radio = Object::Create("Radio")->AddComponent<AudioSource>();
    bool completed = false, stopped = false;
    PlayingSound sound =
        AudioControllerBase::Play(c.names).Loop(c.loop).OnComplete([&] { completed = true; }).Start(radio);
    sound.OnStop([&] { stopped = true; });
    driver.Frames(2);
    World::Get().Destroy(radio->GetObject());
    driver.Frames(3);
    EXPECT_FALSE(sound.IsLive());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(stopped);
    // Each case reports a stop, but completion is told only for the clip that would have ended by
    // itself.
    EXPECT_EQ(completed, c.completes);
    EXPECT_TRUE(fx.Elements().empty());
  }
}

// Names reach the game's own clips through the localization store.
TEST(SoundStoreTest, NamesComeFromTheLocalizationStoreAndMissingOnesAreTraced) {
  testing::FrameworkDriver driver;
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
  struct Missing : TraceEvents {
    void Tell(std::string_view kind, std::string_view name, std::string_view) override {
      if (kind == "missing") names.emplace_back(name);
    }
    std::vector<std::string> names;
  } trace;
  TraceEvents::SetListener(&trace);
  PlayingSound line = AudioControllerBase::PlayVoice("m-59");
  EXPECT_TRUE(line.IsLive());
  EXPECT_NEAR(line.Length(), 2.77, 0.01);
  EXPECT_FALSE(AudioControllerBase::PlayVoice("nowhere").IsLive());
  // The listener is a local, so it is taken out before it goes out of scope.
  TraceEvents::SetListener(nullptr);
  // Only the failed lookup leaves a trace; the name that was found does not.
  EXPECT_EQ(trace.names, std::vector<std::string>{"nowhere"});
}

}  // namespace
}  // namespace engine
