/*
 * Plays a generated one-second film through the shared MoviePlayer on a stepped engine and checks
 * pictures, sound, input and game time together. SetUp writes the film to disk and registers its
 * bytes as a resource, because Play is given resource paths. A test then starts the film with
 * Play, moves it on with Frames and sees its end through the completion handler, which counts
 * endings and notes the time scale at that moment.
 */
#include "engine/video/movie_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sound/signal_measures.h"
#include "engine/sound/sound_system.h"
#include "engine/stepped_engine.h"
#include "engine/video/test_film.h"

namespace engine {
namespace {

constexpr const char* kFilm = "Videos/oil_drops.mp4";
constexpr float kGameScale = 0.5f;
constexpr int kRate = MovieDecoder::kSampleRate;

// The picture index the overlay's film frame shows.
int ShownIndex(const Overlay& overlay) {
  // std::get throws when the overlay holds no image, so ask only after ShowIn has returned true.
  const Image* image = std::get<const Image*>(overlay.full_screen);
  const size_t bytes = static_cast<size_t>(image->Width()) * image->Height() * 4;
  return test::PictureIndex({image->Width(), image->Height(), {image->Data(), bytes}});
}

class MoviePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = test::ScratchPath("film.mp4");
    ASSERT_TRUE(test::WriteTestFilm(path, {.seconds = 1.0}));
    film_bytes_ = test::ReadBytes(path);
    engine_.AddResource(kFilm, {reinterpret_cast<const char*>(film_bytes_.data()), film_bytes_.size()});
    player_.Completed().Add(nullptr, [this] {
      ++completions_;
      // The test expects kGameScale here, so the player has to give the scale back before it
      // announces the end.
      scale_at_completion_ = Time::Scale();
    });
    // One half differs from both 0 and 1, so a player that put back a plain 1 would be noticed.
    Time::SetScale(kGameScale);
  }

  void PressPointer() {
    engine_.Platform().GetInput().Push({.type = platform::InputEvent::Type::PointerDown, .x = 5, .y = 5});
  }
  void PressBack() {
    engine_.Platform().GetInput().Push(
        {.type = platform::InputEvent::Type::KeyDown, .key = platform::Key::Back});
  }

  // Declared before player_, since members are built in order and the engine has to exist when
  // MoviePlayer::Get() runs.
  testing::SteppedEngine engine_{/*record_audio=*/true};
  MoviePlayer& player_ = MoviePlayer::Get();
  std::vector<uint8_t> film_bytes_;
  int completions_ = 0;
  // No scale used here is negative, so a completion that never came cannot pass for a restored
  // scale.
  float scale_at_completion_ = -1;
};

TEST_F(MoviePlayerTest, PlaysToItsEndWhileGameTimeStandsStillThenGivesTimeBack) {
  const double game_now = Time::Now();
  // Samples are interleaved left and right, so half their number is the position in time where the
  // film's sound starts.
  const size_t sound_start = engine_.Platform().GetAudio().Samples().size() / 2;
  ASSERT_TRUE(player_.Play(kFilm));
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_EQ(Time::Scale(), 0);
  // The finger goes down after the film has started and is never lifted, so it is still down when
  // the film ends.
  PressPointer();

  int frames = 0;
  int last_index = -1;
  // The limit of 200 frames ends the loop if the film never finishes.
  while (player_.IsPlaying() && frames < 200) {
    engine_.Frames(1);
    ++frames;
    EXPECT_EQ(Time::Now(), game_now);
    Overlay overlay;
    // The film can end inside the Frames call above; that frame is counted but has no picture to
    // examine.
    if (!player_.ShowIn(overlay)) break;
    EXPECT_EQ(Input::Get().Primary(), nullptr) << "the scene sees no pointer during the film";
    if (frames == 10) PressBack();
    EXPECT_FALSE(Input::Get().KeyDown(platform::Key::Back)) << "nor the back key, frame " << frames;
    EXPECT_FLOAT_EQ(overlay.full_screen_aspect, 64.0f / 48.0f);
    const int index = ShownIndex(overlay);
    // Thirty pictures a second on sixty frames a second show each index for about two frames, so a
    // repeat is fine but a step back is not.
    EXPECT_GE(index, last_index) << "frame " << frames;
    last_index = index;
  }
  EXPECT_NEAR(frames, 60, 3) << "a one-second film lasts about sixty game frames";
  // The film's 30 pictures are numbered 0 to 29, which leaves room for the last two to be missed.
  EXPECT_GE(last_index, 27) << "the pictures reached the film's end";
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(scale_at_completion_, kGameScale);

  Overlay overlay;
  EXPECT_FALSE(player_.ShowIn(overlay));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(overlay.full_screen));
  engine_.Frames(1);
  EXPECT_GT(Time::Now(), game_now);
  ASSERT_NE(Input::Get().Primary(), nullptr) << "the finger that went down meanwhile is seen again";
  // The finger is held but its press happened during the film, so the game must not take it for a
  // new one.
  EXPECT_FALSE(Input::Get().Primary()->pressed);
  PressBack();
  engine_.Frames(1);
  EXPECT_TRUE(Input::Get().KeyDown(platform::Key::Back)) << "the back key is seen again after the film";
  EXPECT_EQ(SoundSystem::GetMixer().StreamCount(), 0u);

  // The film's tone went through the mixer: 440 Hz, twice as loud on the left.
  const auto& sound = engine_.Platform().GetAudio().Samples();
  // Starts a quarter of a second in, clear of the film's beginning and any delay before its sound.
  const size_t from = sound_start + kRate / 4;
  ASSERT_GE(sound.size() / 2, from + kRate / 2);
  // kRate floats are kRate / 2 stereo pairs, and half a second of 440 Hz holds exactly 220
  // periods.
  const std::span<const float> middle(sound.data() + from * 2, kRate);  // half a second, whole periods
  EXPECT_NEAR(testing::ToneAmplitude(middle, 0, test::kToneHz, kRate), test::kLeftAmplitude, 0.05);
  EXPECT_NEAR(testing::ToneAmplitude(middle, 1, test::kToneHz, kRate), test::kRightAmplitude, 0.05);
}

TEST_F(MoviePlayerTest, AMissingOrBrokenFilmAnswersFalseAndChangesNothing) {
  engine_.AddResource("Videos/broken.mp4", "not a film at all");
  engine_.AddResource("Videos/half.mp4",
                      {reinterpret_cast<const char*>(film_bytes_.data()), film_bytes_.size() / 2});
  // The finger is down before the failing calls, so Primary() turning null would show that a
  // refused film had taken the input.
  PressPointer();
  engine_.Frames(1);
  for (const char* path : {"Videos/nowhere.mp4", "Videos/broken.mp4", "Videos/half.mp4", "../film.mp4"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(player_.Play(path));
    EXPECT_FALSE(player_.IsPlaying());
    EXPECT_EQ(Time::Scale(), kGameScale);
    EXPECT_NE(Input::Get().Primary(), nullptr);
    EXPECT_EQ(SoundSystem::GetMixer().StreamCount(), 0u);
  }
  // Nor does a failing call disturb a film that plays.
  ASSERT_TRUE(player_.Play(kFilm));
  engine_.Frames(10);
  EXPECT_FALSE(player_.Play("Videos/broken.mp4"));
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_EQ(player_.PlayingPath(), kFilm);
  EXPECT_EQ(Time::Scale(), 0);
  // With the 10 frames above this makes 70, more than the roughly 60 the film lasts, so it has
  // ended by now.
  engine_.Frames(60);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(Time::Scale(), kGameScale);
}

TEST_F(MoviePlayerTest, StopEndsAtOnceAndACompletionHandlerMayStartTheNextFilm) {
  int started_next = 0;
  player_.Completed().Add(nullptr, [&] {
    // Only the first completion starts another film; without the counter each ending would start
    // the next one for ever.
    if (started_next++ == 0) {
      EXPECT_TRUE(player_.Play(kFilm));
    }
  });
  ASSERT_TRUE(player_.Play(kFilm));
  engine_.Frames(5);
  // No frame runs between Stop and the checks, so the completion, and the Play call inside its
  // handler, happen within Stop itself.
  player_.Stop();
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(player_.IsPlaying()) << "the handler started the second film";
  EXPECT_EQ(Time::Scale(), 0);
  engine_.Frames(70);
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(completions_, 2);
  // The second Play runs inside the first film's completion. Had the scale still been 0 there, 0
  // would have been remembered as the game's scale and put back here.
  EXPECT_EQ(Time::Scale(), kGameScale) << "the game's own scale, not the film's";
}

}  // namespace
}  // namespace engine
