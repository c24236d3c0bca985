/*
 * Plays short generated films through MovieDecoder and checks pictures, sound, timing, memory use
 * and failures. Play stands in for the game loop: at each step it takes the picture, reads the
 * sound that is ready, and then advances the clock by a sixtieth of a second. The fixture writes
 * the films and gathers error lines from the log, so tests can also check that a failed open gives
 * its reason once. Pictures are recognised by test::PictureIndex, which turns a decoded frame back
 * into its number in the film.
 */
#include "engine/video/movie_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/sound/wav.h"
#include "engine/video/test_film.h"

namespace engine {
namespace {

constexpr int kRate = MovieDecoder::kSampleRate;
constexpr double kStep = 1.0 / 60.0;  // a game frame
// Sound may end up to one coded block (1024 samples at the source rate) off its ideal length.
constexpr size_t kBlockSlack = 1200;

// Everything a run through a film gave out.
struct Playback {
  std::vector<float> sound;  // interleaved stereo
  std::vector<int> indices;  // picture index at each step
  int changed = 0;
  size_t most_available = 0;
  size_t most_buffered = 0;
  bool finished = false;
};

// Runs on from wherever the film's clock stands, so two calls in a row play two consecutive
// stretches. The time given is only an upper limit: a film that does not finish leaves finished
// false instead of looping on.
Playback Play(MovieDecoder& movie, double seconds, bool read_sound = true) {
  Playback run;
  std::vector<float> chunk;
  for (double t = 0; t < seconds; t += kStep) {
    const MovieFrame frame = movie.Frame();
    run.indices.push_back(test::PictureIndex(frame));
    run.changed += frame.changed ? 1 : 0;
    // Both peaks are taken before the sound is read, while the buffer is at its fullest for this
    // step.
    run.most_available = std::max(run.most_available, movie.AudioFramesAvailable());
    run.most_buffered = std::max(run.most_buffered, movie.BufferedBytes());
    if (read_sound) {
      chunk.resize(movie.AudioFramesAvailable() * 2);
      const size_t got = movie.ReadAudio(chunk.data(), chunk.size() / 2);
      // Only what ReadAudio reports is kept, since it may hand over less than the chunk has room
      // for. Counts are in frames, and each frame is two floats.
      run.sound.insert(run.sound.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
    }
    // Checked after the picture and sound are recorded and before the clock moves, so the
    // finishing step is part of the run and indices holds one entry more than there were advances.
    if (movie.Finished()) {
      run.finished = true;
      break;
    }
    movie.Advance(kStep);
  }
  return run;
}

// Root mean square of one channel of interleaved stereo. A sine of amplitude A gives A / sqrt(2),
// which the tone checks rely on; an empty run gives 0, because the divisor is at least 1.
double Rms(const std::vector<float>& stereo, int channel) {
  double sum = 0;
  for (size_t i = channel; i < stereo.size(); i += 2) sum += double{stereo[i]} * stereo[i];
  return std::sqrt(sum / std::max<size_t>(1, stereo.size() / 2));
}

// Counts sign changes between neighbouring left samples. A steady tone changes sign twice a
// period, so one second of 440 Hz gives about 880, which checks the pitch without depending on
// loudness.
int ZeroCrossings(const std::vector<float>& stereo, size_t first_frame, size_t frames) {
  int crossings = 0;
  for (size_t i = first_frame + 1; i < first_frame + frames && i < stereo.size() / 2; ++i) {
    if ((stereo[2 * (i - 1)] < 0) != (stereo[2 * i] < 0)) ++crossings;
  }
  return crossings;
}

class MovieDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listener captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed; a later log line would otherwise write into a dead object.
    listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override { Log::RemoveListener(listener_); }

  // The film always gets the same name, so a test that needs two films side by side writes them
  // under names of its own.
  std::string Film(const test::TestFilm& film = {}) {
    const std::string path = test::ScratchPath("film.mp4");
    EXPECT_TRUE(test::WriteTestFilm(path, film));
    return path;
  }

  std::vector<std::string> errors_;
  int listener_ = 0;
};

TEST_F(MovieDecoderTest, UnreadableFilmsAnswerFalseWithAReason) {
  const std::vector<uint8_t> film = test::ReadBytes(Film());
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 noise_source(7);
  std::vector<uint8_t> noise(4096);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(noise_source());
  const std::string text = "once upon a time there was a lamp";
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"noise", noise},
      {"text", {text.begin(), text.end()}},
      {"header only", {film.begin(), film.begin() + 48}},
      // The index of every sample sits at the end, so half a film is no film.
      {"first half", {film.begin(), film.begin() + static_cast<std::ptrdiff_t>(film.size() / 2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = test::ScratchPath("damaged.mp4");
    test::WriteBytes(path, c.bytes);
    MovieDecoder movie;
    errors_.clear();
    EXPECT_FALSE(movie.Open(path));
    EXPECT_FALSE(movie.IsOpen());
    // Exactly one line: a failed open must neither stay silent nor report the same failure at
    // several levels. The line must also name the source, here the path and below the name passed
    // to OpenMemory.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], ::testing::HasSubstr(path));

    errors_.clear();
    EXPECT_FALSE(movie.OpenMemory(c.bytes, "in memory"));
    EXPECT_FALSE(movie.IsOpen());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], ::testing::HasSubstr("in memory"));
    // A closed decoder still answers every call.
    movie.Advance(1.0);
    EXPECT_TRUE(movie.Frame().pixels.empty());
    EXPECT_FALSE(movie.Finished());
  }
  MovieDecoder movie;
  errors_.clear();
  EXPECT_FALSE(movie.Open(test::ScratchPath("missing.mp4")));
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(MovieDecoderTest, DamagedFilmsFailWithAReasonOrPlayToTheEnd) {
  const std::vector<uint8_t> film = test::ReadBytes(Film());
  enum class Damage { kScramble, kZero, kCut };
  struct Case {
    const char* label;
    Damage damage;
    // For a film of 1000 bytes, 0.125 to 0.5 touches bytes 125 up to but not including 500. A cut
    // uses only the first share and drops everything after it.
    double from;  // shares of the file
    double to;
    // True where the sample index is left whole, so opening has to succeed. False accepts either
    // outcome: a refusal with one error line, or a film that plays.
    bool must_open;
  };
  const Case cases[] = {
      // The coded pictures and sound lie in the front part, the index of samples at the end.
      {"coded data scrambled", Damage::kScramble, 0.125, 0.5, true},
      {"coded data zeroed", Damage::kZero, 0.3, 0.6, true},
      {"index scrambled", Damage::kScramble, 0.9, 1.0, false},
      {"last bytes cut", Damage::kCut, 0.99, 1.0, false},
  };
  std::mt19937 noise(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<uint8_t> damaged = film;
    const auto from = static_cast<size_t>(c.from * static_cast<double>(film.size()));
    const auto to = static_cast<size_t>(c.to * static_cast<double>(film.size()));
    if (c.damage == Damage::kCut) damaged.resize(from);
    if (c.damage == Damage::kZero) std::fill(damaged.begin() + from, damaged.begin() + to, uint8_t{0});
    if (c.damage == Damage::kScramble) {
      // Every third byte is replaced, which spoils the data throughout the range while leaving
      // most bytes as they were.
      for (size_t i = from; i < to; i += 3) damaged[i] = static_cast<uint8_t>(noise());
    }
    errors_.clear();
    MovieDecoder movie;
    if (!movie.OpenMemory(std::move(damaged), "damaged")) {
      EXPECT_FALSE(c.must_open);
      EXPECT_EQ(errors_.size(), 1u);
      continue;
    }
    // Damaged pictures or sound may come out wrong, but the film still has to reach its end within
    // ten seconds of its own time.
    EXPECT_TRUE(Play(movie, 10.0).finished);
  }
}

// Runs the same checks with H.264 allowed and not allowed when the test film is written.
class MovieRoundTripTest : public MovieDecoderTest, public ::testing::WithParamInterface<bool> {
 protected:
  test::TestFilm Spec() const {
    test::TestFilm film;
    film.allow_h264 = GetParam();
    return film;
  }
};

TEST_P(MovieRoundTripTest, GivesEveryPictureInTurnAndTheWholeTone) {
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(Film(Spec())));
  EXPECT_TRUE(movie.HasVideo());
  EXPECT_TRUE(movie.HasAudio());
  EXPECT_NEAR(movie.Duration(), 2.0, 0.05);

  const Playback run = Play(movie, 4.0);
  ASSERT_TRUE(run.finished);
  // Two seconds at 30 pictures a second make 60. The clock steps twice as fast, so each picture is
  // reported as changed once and then repeated.
  EXPECT_EQ(run.changed, 60);
  EXPECT_NEAR(movie.Time(), 2.0, 2 * kStep);
  for (size_t step = 0; step < run.indices.size(); ++step) {
    // Step 31 is at 15.5 pictures, so picture 15 is due. The small addend keeps a product such as
    // 0.9999999 from being floored to the picture before, and the last picture, 59, is held until
    // the sound has ended too.
    const int due = std::min(59, static_cast<int>(std::floor(static_cast<double>(step) * kStep * 30 + 1e-6)));
    ASSERT_EQ(run.indices[step], due) << "at step " << step;
  }
  EXPECT_NEAR(static_cast<double>(run.sound.size() / 2), 2.0 * kRate, kBlockSlack);
  EXPECT_NEAR(Rms(run.sound, 0), test::kLeftAmplitude / std::sqrt(2.0), 0.02);
  EXPECT_NEAR(Rms(run.sound, 1), test::kRightAmplitude / std::sqrt(2.0), 0.02);
  // Measures the second from 0.5 to 1.5, away from the film's start and end.
  EXPECT_NEAR(ZeroCrossings(run.sound, kRate / 2, kRate), 2 * test::kToneHz, 4);
}

TEST_P(MovieRoundTripTest, AJumpShowsThePictureDueAtTheNewTime) {
  const std::string path = Film(Spec());
  struct Case {
    double seconds;
    int index;
  };
  // Each jump starts on a fresh decoder. The expected picture is the time times 30, rounded down:
  // 1.49 s gives 44.7 and so 44. A jump past the end shows the last picture.
  for (const Case c :
       {Case{0.0, 0}, Case{0.5, 15}, Case{1.0, 30}, Case{1.49, 44}, Case{1.99, 59}, Case{9.0, 59}}) {
    SCOPED_TRACE(c.seconds);
    MovieDecoder movie;
    ASSERT_TRUE(movie.Open(path));
    movie.Advance(c.seconds);
    const MovieFrame frame = movie.Frame();
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 48);
    ASSERT_EQ(frame.pixels.size(), 64u * 48u * 4u);
    EXPECT_EQ(test::PictureIndex(frame), c.index);
    // The flag is set only on the first look at a picture. Asking again without advancing clears
    // it, so a caller can tell a new picture from one it already has.
    EXPECT_TRUE(frame.changed);
    EXPECT_FALSE(movie.Frame().changed);
  }
}

INSTANTIATE_TEST_SUITE_P(Codecs, MovieRoundTripTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "H264" : "Mpeg4";
                         });

TEST_F(MovieDecoderTest, FromMemoryPlaysLikeFromFile) {
  const std::string path = Film();
  MovieDecoder from_file;
  MovieDecoder from_memory;
  ASSERT_TRUE(from_file.Open(path));
  ASSERT_TRUE(from_memory.OpenMemory(test::ReadBytes(path), "film"));
  EXPECT_DOUBLE_EQ(from_memory.Duration(), from_file.Duration());
  const Playback file_run = Play(from_file, 4.0);
  const Playback memory_run = Play(from_memory, 4.0);
  EXPECT_EQ(memory_run.indices, file_run.indices);
  EXPECT_EQ(memory_run.sound, file_run.sound);
  EXPECT_TRUE(memory_run.finished);
}

// An MP4 name is read as MP4 first; what a file holds decides all the same, whatever its name.
TEST_F(MovieDecoderTest, ContainerIsFoundByWhatItHoldsWhateverItsName) {
  const std::vector<uint8_t> film = test::ReadBytes(Film());
  const std::vector<float> tone(2 * kRate / 2, 0.25f);  // half a second of stereo
  const std::string wav = EncodeWav(tone, kRate);
  const std::vector<uint8_t> sound(wav.begin(), wav.end());
  struct Case {
    const char* name;
    // Held by reference, so film and sound must outlive the table; both are locals declared above
    // it.
    const std::vector<uint8_t>& bytes;
    bool video;
  };
  const Case cases[] = {
      {"film.mp4", film, true},
      {"film.bin", film, true},
      {"sound.mp4", sound, false},
      {"sound.wav", sound, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    const std::string path = test::ScratchPath(c.name);
    test::WriteBytes(path, c.bytes);
    MovieDecoder from_file, from_memory;
    ASSERT_TRUE(from_file.Open(path));
    ASSERT_TRUE(from_memory.OpenMemory(c.bytes, c.name));
    for (MovieDecoder* movie : {&from_file, &from_memory}) {
      EXPECT_EQ(movie->HasVideo(), c.video);
      EXPECT_TRUE(movie->HasAudio());
      const Playback run = Play(*movie, 3.0);
      EXPECT_TRUE(run.finished);
      // The generated sound is a constant 0.25, whose root mean square is 0.25, so it passes as
      // clearly as the film's tone does.
      EXPECT_GT(Rms(run.sound, 0), 0.1);
    }
    // A sound file named as MP4 must open without leaving an error line from the attempt to read
    // it as MP4.
    EXPECT_TRUE(errors_.empty());
  }
}

TEST_F(MovieDecoderTest, SoundComesOutAtTheClocksPace) {
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(Film()));
  std::vector<float> sink(4 * kRate);
  size_t read = 0;
  for (int step = 1; step <= 60; ++step) {
    movie.Advance(kStep);
    const double clock = step * kStep;
    // Never more than the lead past the clock, never behind it by more than a coded block.
    const size_t ahead = read + movie.AudioFramesAvailable();
    EXPECT_LE(ahead, static_cast<size_t>((clock + MovieDecoder::kAudioLead) * kRate) + kBlockSlack);
    EXPECT_GE(ahead + kBlockSlack, static_cast<size_t>(clock * kRate));
    read += movie.ReadAudio(sink.data() + 2 * read, 800);  // a reader slower than the film
  }
  // Sixty reads of 800 frames make 48000, one second at 48 kHz, so no read came up short.
  EXPECT_EQ(read, 60u * 800u);
  EXPECT_EQ(movie.ReadAudio(sink.data(), 0), 0u);
}

TEST_F(MovieDecoderTest, UnreadSoundFallsBehindAndIsDropped) {
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(Film()));
  // One jump to 1.5 s of a two-second film, with no sound read. Sound older than the lag is
  // dropped, so what remains is the lag behind the clock plus the lead before it, within a coded
  // block either way.
  movie.Advance(1.5);
  const size_t window = static_cast<size_t>((MovieDecoder::kAudioLead + MovieDecoder::kAudioLag) * kRate);
  EXPECT_LE(movie.AudioFramesAvailable(), window + kBlockSlack);
  EXPECT_GE(movie.AudioFramesAvailable() + kBlockSlack, window);
}

TEST_F(MovieDecoderTest, FinishesAfterTheLastPictureAndSoundAndHoldsTheLastPicture) {
  for (const bool read_sound : {true, false}) {
    SCOPED_TRACE(read_sound ? "reading sound" : "ignoring sound");
    MovieDecoder movie;
    ASSERT_TRUE(movie.Open(Film()));
    // Stops just before the two-second end, so the film must not report itself finished yet. The
    // next call carries on from here.
    const Playback before = Play(movie, 1.95, read_sound);
    EXPECT_FALSE(before.finished);
    EXPECT_FALSE(movie.Finished());
    const Playback rest = Play(movie, 2.0, read_sound);
    EXPECT_TRUE(rest.finished);
    EXPECT_LE(movie.Time(), 2.0 + MovieDecoder::kAudioLead);
    // Advancing a finished film changes nothing: it stays finished and keeps its last picture.
    movie.Advance(5.0);
    EXPECT_TRUE(movie.Finished());
    EXPECT_EQ(test::PictureIndex(movie.Frame()), 59);
  }
}

// A film nobody looks at (no screen) decodes no pictures, yet ends on the same step with the same
// sound, stays small however long it is, and still shows the right picture once one is asked for.
TEST_F(MovieDecoderTest, AnUnwatchedFilmEndsAlikeAndShowsTheDuePictureWhenAsked) {
  test::TestFilm long_film;
  long_film.seconds = 20.0;
  const std::string short_path = test::ScratchPath("short.mp4"), long_path = test::ScratchPath("long.mp4");
  ASSERT_TRUE(test::WriteTestFilm(short_path, {}));
  ASSERT_TRUE(test::WriteTestFilm(long_path, long_film));
  for (const std::string& path : {short_path, long_path}) {
    MovieDecoder watched;
    ASSERT_TRUE(watched.Open(path));
    const Playback seen = Play(watched, 30.0);
    ASSERT_TRUE(seen.finished);

    MovieDecoder unwatched;
    ASSERT_TRUE(unwatched.Open(path));
    std::vector<float> sound, chunk;
    size_t steps = 0, most_buffered = 0;
    // Same order as Play but without asking for a picture. The step cap of 30 seconds ends the
    // loop if the film fails to finish.
    for (; !unwatched.Finished() && steps < 30 * 60; ++steps) {
      chunk.resize(unwatched.AudioFramesAvailable() * 2);
      const size_t got = unwatched.ReadAudio(chunk.data(), chunk.size() / 2);
      sound.insert(sound.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
      most_buffered = std::max(most_buffered, unwatched.BufferedBytes());
      unwatched.Advance(kStep);
    }
    // Play records the finishing step before it stops, while steps counts only advances, hence the
    // one added.
    EXPECT_EQ(steps + 1, seen.indices.size()) << "the same last step";
    EXPECT_EQ(sound, seen.sound);
    EXPECT_LT(most_buffered, 1024u * 1024u);
    EXPECT_EQ(test::PictureIndex(unwatched.Frame()), seen.indices.back());
  }
  MovieDecoder late;
  ASSERT_TRUE(late.Open(long_path));
  // Ninety steps of a sixtieth are 1.5 s, so picture 45 is due; two more steps reach picture 46.
  for (int step = 0; step < 90; ++step) late.Advance(kStep);  // 1.5 s unwatched
  EXPECT_EQ(test::PictureIndex(late.Frame()), 45);
  late.Advance(kStep * 2);
  EXPECT_EQ(test::PictureIndex(late.Frame()), 46) << "then decoded as it plays";
}

TEST_F(MovieDecoderTest, MemoryStaysWithinTheWindowsThroughALongFilm) {
  test::TestFilm film;
  film.seconds = 40.0;
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(Film(film)));
  EXPECT_NEAR(movie.Duration(), 40.0, 0.05);
  // The same decoder goes through both rounds: the first covers 20.5 s with the sound read, the
  // second the rest with it ignored. Together they allow 41 s for a 40 s film, so it has finished
  // after the loop.
  for (const bool read_sound : {true, false}) {
    SCOPED_TRACE(read_sound ? "reading sound" : "ignoring sound");
    const Playback run = Play(movie, 20.5, read_sound);
    // Decoded sound of the two windows at 8 bytes a frame, a few pictures, and slack for
    // the decoder's own buffers; the whole film decoded would be over 15 MB.
    constexpr size_t kBound = 1024 * 1024;
    EXPECT_LT(run.most_buffered, kBound);
    EXPECT_LT(
        run.most_available,
        static_cast<size_t>((MovieDecoder::kAudioLead + MovieDecoder::kAudioLag) * kRate) + kBlockSlack);
  }
  EXPECT_TRUE(movie.Finished());
}

TEST_F(MovieDecoderTest, ReadsAFilmMadeByTheStandardTool) {
  const std::string path = test::ScratchPath("tool.mp4");
  const std::string command =
      "ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25:duration=2 -f lavfi -i "
      "sine=frequency=440:sample_rate=44100:duration=2 -c:v mpeg4 -c:a aac -ac 1 -shortest '" +
      path + "'";
  // Needs ffmpeg on the path; a command that fails stops the test here with its text. The quotes
  // around the path keep spaces in it from splitting the argument.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(path));
  EXPECT_NEAR(movie.Duration(), 2.0, 0.1);
  const Playback run = Play(movie, 4.0);
  ASSERT_TRUE(run.finished);
  // Two seconds at 25 pictures a second, each seen once, because the 60 steps a second outpace
  // them.
  EXPECT_EQ(run.changed, 50);
  const MovieFrame last = movie.Frame();
  EXPECT_EQ(last.width, 160);
  EXPECT_EQ(last.height, 120);
  // One channel of 44.1 kHz comes out as two equal channels at 48 kHz, the tone's pitch kept.
  EXPECT_NEAR(static_cast<double>(run.sound.size() / 2), 2.0 * kRate, 2 * kBlockSlack);
  EXPECT_GT(Rms(run.sound, 0), 0.05);
  // Both output channels come from the single source channel, so their levels must agree almost
  // exactly.
  EXPECT_NEAR(Rms(run.sound, 0), Rms(run.sound, 1), 1e-4);
  EXPECT_NEAR(ZeroCrossings(run.sound, kRate / 2, kRate), 2 * test::kToneHz, 4);
}

}  // namespace
}  // namespace engine
