/*
 * Plays generated ramp clips through sources on a stepped engine and compares playing state and
 * playback time with the frames stepped. No audio device is needed, since time moves only when the
 * test calls Frames. Sources and listeners act on the one mixer behind SoundSystem, so its voice
 * count, listener volume and listener pause show what the components did to it. The last test
 * builds the same components from scene text through the component registry.
 */
#include "engine/sound/audio_source.h"

#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_clips.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/fixture_clips.h"
#include "engine/sound/sound_system.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

using testing::RampClip;

constexpr double kFrame = 1.0 / 60;
// 24000 frames at the clips' 48 kHz, which last 30 engine frames at pitch 1.
constexpr size_t kHalfSecond = AudioClip::kSampleRate / 2;

class AudioSourceTest : public ::testing::Test {
 protected:
  // Puts each source on an object of its own, so a test can disable or destroy one without
  // touching the others. The reference is good only as long as that object lives.
  AudioSource& Source(const char* name, const AudioClip& clip) {
    auto* source = Object::Create(name)->AddComponent<AudioSource>();
    source->SetClip(clip);
    return *source;
  }
  testing::SteppedEngine engine_;
};

TEST_F(AudioSourceTest, PlaysAndEndsOnTheSteppedClockWithoutADevice) {
  // Frame counts sit just beside the end of the 0.5 s clip. At pitch 1 it lasts 30 frames, so 29
  // still plays and 31 does not; pitch 2 takes 15 frames, and pitch 5, held to 3, takes 10.
  const struct {
    const char* label;
    bool loop;
    float pitch;
    int frames;
    bool playing_after;
  } cases[] = {
      {"half a second, nearly through", false, 1, 29, true},
      {"half a second, past its end", false, 1, 31, false},
      {"double speed ends in half the time", false, 2, 16, false},
      {"pitch above three plays at three", false, 5, 11, false},
      {"looping goes on", true, 1, 200, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    AudioSource& source = Source(c.label, RampClip(kHalfSecond));
    source.SetLoop(c.loop);
    source.SetPitch(c.pitch);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    engine_.Frames(c.frames);
    EXPECT_EQ(source.IsPlaying(), c.playing_after);
    if (c.playing_after) {
      // Uses the pitch the source reports, which is the clamped one. The wrap matters for the
      // looping case: 200 frames are 3.333 s, which leaves 0.333 s into the clip.
      const double expected = std::fmod(c.frames * kFrame * source.Pitch(), 0.5);
      EXPECT_NEAR(source.PlaybackTime(), expected, 1e-6);
    }
    // The looping voice would never end by itself, and the count after the loop must be zero.
    source.Stop();
  }
  EXPECT_EQ(SoundSystem::GetMixer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeStopRewindsAndTimeCanBeSetEitherWay) {
  AudioSource& source = Source("story", RampClip(kHalfSecond));
  source.Play();
  engine_.Frames(6);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  engine_.Frames(60);
  EXPECT_NEAR(source.PlaybackTime(), 0.1, 1e-6) << "a paused voice neither moves nor ends";
  source.UnPause();
  engine_.Frames(6);
  EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-6);
  // Moving the time works on a sounding voice too: 0.05 s plus three frames gives 0.1 s.
  source.SetPlaybackTime(0.05);
  engine_.Frames(3);
  EXPECT_NEAR(source.PlaybackTime(), 0.1, 1e-6);

  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlaybackTime(), 0);
  // With no voice to move, the source itself has to remember the time. From 0.4 s, five frames
  // reach 0.483 s and two more pass the end at 0.5 s.
  source.SetPlaybackTime(0.4);
  EXPECT_NEAR(source.PlaybackTime(), 0.4, 1e-9) << "kept for the next play";
  source.Play();
  engine_.Frames(5);
  EXPECT_TRUE(source.IsPlaying());
  engine_.Frames(2);
  EXPECT_FALSE(source.IsPlaying()) << "started at 0.4 s, it ends after 0.1 s";

  // The earlier voice has ended, so this play, pause and play checks that a second Play clears the
  // pause without any UnPause.
  source.Play();
  source.Pause();
  source.Play();
  EXPECT_TRUE(source.IsPlaying()) << "play after pause starts afresh";
  EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
  auto* listener = Object::Create("ears")->AddComponent<AudioListener>();
  ASSERT_TRUE(listener->IsHeard());
  AudioSource& story = Source("story", RampClip(kHalfSecond));
  AudioSource& menu = Source("menu", RampClip(kHalfSecond));
  menu.SetIgnoreListenerPause(true);
  story.Play();
  menu.Play();
  listener->SetPaused(true);
  engine_.Frames(12);
  EXPECT_FALSE(story.IsPlaying());
  EXPECT_TRUE(menu.IsPlaying());
  // The story was started before the listener paused, but no frame was stepped in between, so it
  // is held at exactly zero while the menu runs 12 frames, 0.2 s.
  EXPECT_EQ(story.PlaybackTime(), 0);
  EXPECT_NEAR(menu.PlaybackTime(), 0.2, 1e-6);

  // A second listener is warned about and changes nothing.
  auto* second = Object::Create("more ears")->AddComponent<AudioListener>();
  EXPECT_FALSE(second->IsHeard());
  EXPECT_EQ(engine_.Warnings(), 1);
  // The listener that is not heard asks to resume, and the mixer must stay paused as the heard one
  // left it.
  second->SetPaused(false);
  EXPECT_TRUE(SoundSystem::GetMixer().ListenerPaused());

  listener->SetVolume(0.25f);
  EXPECT_EQ(SoundSystem::GetMixer().ListenerVolume(), 0.25f);
  // Switching the heard listener off gives the mix back whole.
  listener->SetEnabled(false);
  EXPECT_FALSE(SoundSystem::GetMixer().ListenerPaused());
  EXPECT_EQ(SoundSystem::GetMixer().ListenerVolume(), 1.0f);
  engine_.Frames(6);
  // The story goes on from where it was held: six frames from zero make 0.1 s.
  EXPECT_NEAR(story.PlaybackTime(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, ItsVoiceEndsWhenTheSourceIsDisabledOrDestroyed) {
  AudioSource& kept = Source("kept", RampClip(kHalfSecond));
  // All three loop, so no voice can leave the count by reaching its end.
  kept.SetLoop(true);
  kept.Play();
  AudioSource& switched = Source("switched", RampClip(kHalfSecond));
  switched.SetLoop(true);
  switched.Play();
  AudioSource& doomed = Source("doomed", RampClip(kHalfSecond));
  doomed.SetLoop(true);
  doomed.Play();
  engine_.Frames(2);
  ASSERT_EQ(SoundSystem::GetMixer().VoiceCount(), 3u);

  switched.GetObject().SetActive(false);
  // Checked without stepping a frame: deactivating the object ends the voice at once. The
  // destroyed object below is given one frame before the count is read.
  EXPECT_EQ(SoundSystem::GetMixer().VoiceCount(), 2u);
  World::Get().Destroy(doomed.GetObject());
  engine_.Frames(1);
  EXPECT_EQ(SoundSystem::GetMixer().VoiceCount(), 1u);
  EXPECT_TRUE(kept.IsPlaying());
  // Switched back on, a source that plays on enable starts again.
  switched.GetObject().SetActive(true);
  EXPECT_TRUE(switched.IsPlaying());
}

TEST_F(AudioSourceTest, SceneDataNamesTheClipAndItPlaysWhenTheSceneGoesLive) {
  engine_.AddResource("Sounds/Music/bed.opus", testing::FixtureBytes("music_220.opus"));
  // The registry is shared by the whole process, so it is emptied before the two types are
  // registered and again at the end, to keep them from leaking into other tests.
  ComponentRegistry::Get().Reset();
  ComponentRegistry::Get().Register<AudioSource>("AudioSource");
  ComponentRegistry::Get().Register<AudioListener>("AudioListener");
  constexpr const char* kRoom = R"(objects:
  - name: Ears
    components:
      - AudioListener: {Volume: 0.5}
  - name: Music
    components:
      - AudioSource: {Clip: Sounds/Music/bed.opus, Volume: 1.5, Pitch: -1, Loop: true,
                      IgnoreListenerPause: true}
  - name: Quiet
    components:
      - AudioSource: {Clip: Sounds/Music/bed.opus, PlayOnEnable: false, Mute: true}
)";
  Scene* scene = World::Get().CreateScene("Room", 0, false);
  std::vector<SceneError> errors;
  ASSERT_TRUE(SceneFile::Build("room.yaml", kRoom, *scene, errors)) << errors[0].Text();
  // No frame is stepped between this call and the checks below, so going live is itself what
  // starts the source that plays on enable.
  World::Get().MakeLive(*scene);
  auto* music = scene->FindRoot("Music")->GetComponent<AudioSource>();
  auto* quiet = scene->FindRoot("Quiet")->GetComponent<AudioSource>();
  // Its pitch of -1 is held to 0, which keeps the position still but counts as playing.
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(quiet->IsPlaying());
  EXPECT_TRUE(music->Loop());
  EXPECT_TRUE(music->IgnoreListenerPause());
  EXPECT_TRUE(quiet->Mute());
  EXPECT_EQ(music->Volume(), 1.0f) << "held to 0..1";
  EXPECT_EQ(music->Pitch(), 0.0f) << "held to 0..3";
  EXPECT_EQ(SoundSystem::GetMixer().ListenerVolume(), 0.5f);
  EXPECT_TRUE(AudioClips::Get().IsLoaded("Sounds/Music/bed.opus"));

  // PlayOnEnable only withholds the automatic start; a Play message by name still starts the
  // source, and being muted does not prevent it from playing.
  EXPECT_EQ(ComponentRegistry::Get().SendMessage(*scene->FindRoot("Quiet"), "Play"), 1);
  EXPECT_TRUE(quiet->IsPlaying());
  ComponentRegistry::Get().Reset();
}

}  // namespace
}  // namespace engine
