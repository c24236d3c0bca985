/*
 * Drives the clip cache through a stepped engine with one decodable and one undecodable resource,
 * and checks when a clip is decoded, shared, warned about and let go. The fixture's engine serves
 * the resources and counts the warnings, while the cache is a singleton reached through Get().
 * Playing sources, copies held by the test and scene unloads then decide which entries survive.
 * The last test applies the same release rule to meshes and animation clips.
 */
#include "engine/sound/audio_clips.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/fixture_clips.h"
#include "engine/sound/sound_system.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

constexpr const char* kClick = "Sounds/NonLanguage/Button - Click.opus";

class AudioClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.AddResource(kClick, testing::FixtureBytes("tone_440_mono.opus"));
    // Begins like an Ogg stream but does not decode, so the path exists and loading it still
    // fails.
    engine_.AddResource("Sounds/broken.opus", "OggS not really a sound");
  }
  testing::SteppedEngine engine_;
  AudioClips& clips_ = AudioClips::Get();
};

TEST_F(AudioClipsTest, LoadsOnceAndKeepsTheClipUntilUnloaded) {
  auto first = clips_.Load(kClick);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->LengthSeconds(), 0.5, 0.01);
  EXPECT_EQ(first->Name(), kClick);
  auto again = clips_.Load(kClick);
  ASSERT_TRUE(again);
  // Comparing the shared samples rather than the clips proves the second load reused the decoded
  // data.
  EXPECT_EQ(again->SharedSamples(), first->SharedSamples()) << "decoded once";
  EXPECT_TRUE(clips_.IsLoaded(kClick));

  clips_.Unload(kClick);
  EXPECT_FALSE(clips_.IsLoaded(kClick));
  auto reloaded = clips_.Load(kClick);
  ASSERT_TRUE(reloaded);
  // The first clip is still held here, so its samples stay alive and the reload cannot match them
  // by landing at a freed address.
  EXPECT_NE(reloaded->SharedSamples(), first->SharedSamples());
  clips_.UnloadAll();
  EXPECT_EQ(clips_.LoadedCount(), 0u);
  EXPECT_EQ(engine_.Warnings(), 0);
}

TEST_F(AudioClipsTest, AMissingOrDamagedClipAnswersNoneAndIsWarnedAboutOnce) {
  for (const char* path : {"Sounds/nowhere.opus", "Sounds/broken.opus", "../outside.opus"}) {
    SCOPED_TRACE(path);
    // Warnings add up over the loop, so each path is measured from its own start: two failed loads
    // may add just one.
    const int before = engine_.Warnings();
    EXPECT_FALSE(clips_.Load(path));
    EXPECT_FALSE(clips_.Load(path));
    EXPECT_EQ(engine_.Warnings(), before + 1);
    EXPECT_NE(engine_.Platform().GetLog().Lines().back().text.find(path), std::string::npos);
  }
  auto* source = Object::Create("missing")->AddComponent<AudioSource>();
  source->SetClip("Sounds/nowhere.opus");
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // Three paths gave three warnings; the source's attempt on a path that already failed adds none.
  EXPECT_EQ(engine_.Warnings(), 3) << "the source asks the cache, which has already warned";
}

TEST_F(AudioClipsTest, UnloadingWhilePlayingLetsTheVoiceFinish) {
  auto* source = Object::Create("click")->AddComponent<AudioSource>();
  source->SetClip(kClick);
  source->Play();
  // Six frames are 0.1 s of a clip of about 0.5 s. After 26 frames (0.433 s) it still plays, and
  // after 32 (0.533 s) it has ended, although the cache dropped it at frame 6.
  engine_.Frames(6);
  clips_.UnloadAll();
  EXPECT_FALSE(clips_.IsLoaded(kClick));
  EXPECT_TRUE(source->IsPlaying());
  engine_.Frames(20);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 26.0 / 60, 1e-6);
  engine_.Frames(6);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(SoundSystem::GetMixer().VoiceCount(), 0u);
}

// Sound clips, meshes and animation clips alike.
TEST_F(AudioClipsTest, AfterASceneIsUnloadedWhatNothingHoldsIsLetGo) {
  constexpr const char* kMusic = "Sounds/Music/long.opus";
  constexpr const char* kBed = "Sounds/Music/bed.opus";
  engine_.AddResource(kMusic, testing::FixtureBytes("music_long.opus"));
  engine_.AddResource(kBed, testing::FixtureBytes("music_220.opus"));
  Scene* place = World::Get().CreateScene("place");
  World::Get().SetActiveScene(place);
  auto* source = Object::Create("music", place)->AddComponent<AudioSource>();
  source->SetClip(kMusic);
  source->Play();
  const std::optional<AudioClip> copy = clips_.Load(kClick);  // held by code
  ASSERT_TRUE(clips_.Load(kBed));                             // heard once, held by nobody
  const auto box = MeshLibrary::Primitive("box");
  ASSERT_TRUE(MeshLibrary::Primitive("sphere"));
  engine_.AddResource("Animation/breath.yaml",
                      "length: 1\ncurves:\n  - {property: scale.y, keys: [[0, 1], [1, 2]]}\n");
  std::vector<SceneError> errors;
  ASSERT_TRUE(ClipLibrary::Get().Load("Animation/breath.yaml", errors)) << errors.size();
  ClipLibrary::Get().Add("made", std::make_shared<AnimationClip>());  // made by code: no file to read again
  engine_.Frames(2);
  EXPECT_TRUE(clips_.IsLoaded(kBed)) << "kept while no scene changes";
  EXPECT_EQ(MeshLibrary::Count(), 2u);

  // An empty scene is created and unloaded just to trigger the release, so "place" and its source
  // stay alive and the music must survive this first round.
  World::Get().UnloadScene(*World::Get().CreateScene("last"));
  engine_.Frames(1);
  EXPECT_TRUE(clips_.IsLoaded(kMusic)) << "its source still holds it";
  EXPECT_TRUE(clips_.IsLoaded(kClick));
  EXPECT_FALSE(clips_.IsLoaded(kBed));
  EXPECT_EQ(MeshLibrary::Count(), 1u) << "the box is held, the sphere is not";
  EXPECT_EQ(ClipLibrary::Get().Count(), 1u) << "the clip made by code stays";

  World::Get().UnloadScene(*place);
  engine_.Frames(1);
  EXPECT_FALSE(clips_.IsLoaded(kMusic)) << "its source went with its scene";
  EXPECT_TRUE(clips_.IsLoaded(kClick));
  // The box must be the same mesh as before, not a rebuilt one, since the test held it through
  // both unloads.
  EXPECT_EQ(MeshLibrary::Primitive("box"), box);
  EXPECT_EQ(engine_.Warnings(), 0);
}

}  // namespace
}  // namespace engine
