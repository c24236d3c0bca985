#include <gtest/gtest.h>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/scene/object.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/recording_output.h"
#include "engine/sound/sound_system.h"

namespace engine {
namespace {

// Every sound group is heard through the mixer's bus of its name, unless its request names a
// mixer group of its own; a bus's volume and mute act on everything routed to it, on top of the
// group's own volume. The made clips are steady at 0.25, so levels add up frame by frame.
struct MixerGroupsTest : testing::SoundTest {
  MixerGroupsTest() {
    AddClip("tune", 5);
    AddClip("tap", 5);
    AddClip("line", 5);
    SoundSystem::SetOutput(&recording);
    driver.Frame();  // the loop's first frame takes no time
  }
  ~MixerGroupsTest() override { SoundSystem::SetOutput(nullptr); }
  // The left channel of the last frame mixed.
  float Level() {
    driver.Frame();
    const auto samples = recording.Samples();
    return samples.empty() ? -1.0f : samples[samples.size() - 2];
  }
  static Mixer& Desk() { return SoundSystem::GetMixer(); }

  RecordingOutput recording;
};

TEST_F(MixerGroupsTest, GroupsHaveBusesOfTheirOwnAndAMixerGroupReroutesASound) {
  // The default groups' multipliers: FX 0.8, MUSIC 0.3.
  constexpr float kTune = 0.25f * 0.3f, kTap = 0.25f * 0.8f, kLine = 0.25f * 0.8f;
  auto* radio = Object::Create("Radio")->AddComponent<AudioSource>();
  ASSERT_TRUE(AudioController::PlayMusic("tune").IsLive());
  ASSERT_TRUE(AudioControllerBase::Play(std::vector<std::string>{"tap"}).Start(radio).IsLive());
  PlayingSound line = AudioControllerBase::Play(std::vector<std::string>{"line"}).MixerGroup("VOICE").Start();
  ASSERT_TRUE(line.IsLive());
  EXPECT_EQ(radio->OutputBus(), "FX");  // a custom source takes its group's bus too

  const Mixer::BusId music = Desk().Bus("MUSIC"), fx = Desk().Bus("FX"), voice = Desk().Bus("VOICE");
  const struct {
    const char* what;
    float music_volume;
    bool fx_muted;
    bool voice_muted;
    float expected;
  } cases[] = {
      {"all heard", 1, false, false, kTune + kTap + kLine},
      {"music at half", 0.5f, false, false, kTune / 2 + kTap + kLine},
      {"effects muted, the rerouted line is not", 1, true, false, kTune + kLine},
      {"voice muted takes the rerouted line", 1, false, true, kTune + kTap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk().SetBusVolume(music, c.music_volume);
    Desk().SetBusMuted(fx, c.fx_muted);
    Desk().SetBusMuted(voice, c.voice_muted);
    EXPECT_NEAR(Level(), c.expected, 1e-5);
  }
  // Routed back, the line follows its group's bus again.
  line.MixerGroup("");
  EXPECT_NEAR(Level(), kTune + kTap + kLine, 1e-5);
  Desk().SetBusMuted(fx, true);
  EXPECT_NEAR(Level(), kTune, 1e-5);
  // The group's own mute is the group's: it leaves the bus alone, and the bus leaves it alone.
  Desk().SetBusMuted(fx, false);
  AudioController::GetGroup(StreamGroup::MUSIC)->Mute(true);
  EXPECT_FALSE(Desk().BusMuted(music));
  EXPECT_NEAR(Level(), kTap + kLine, 1e-5);
}

}  // namespace
}  // namespace engine
