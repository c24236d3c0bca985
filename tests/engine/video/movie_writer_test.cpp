/*
 * Records small movies with MovieWriter and reads them back with MovieDecoder, checking what is
 * refused, how a recording fails and what the finished file holds. The fixture listens to the log
 * and keeps the Error lines, so a test can tell a reported failure from a silent one. The files go
 * to the running test's scratch folder, and a writer has to be closed or destroyed before its file
 * is decoded.
 */
#include "engine/video/movie_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/video/movie_decoder.h"
#include "engine/video/test_film.h"

namespace engine {
namespace {

class MovieWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listener captures the fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override { Log::RemoveListener(listener_); }

  // A frame of this size takes 32 * 24 * 4 = 3072 bytes, the buffer size the tests below pass to
  // WriteFrame.
  static MovieWriterSettings Small() {
    MovieWriterSettings settings;
    settings.width = 32;
    settings.height = 24;
    return settings;
  }

  // Pictures shown until the film ends.
  static int CountPictures(MovieDecoder& movie) {
    int pictures = 0;
    // At most 600 steps of a sixtieth, ten seconds of film, so a decoder that never finishes
    // cannot hang the test.
    for (int step = 0; step < 600 && !movie.Finished(); ++step) {
      // The frame is looked at before time moves, so the first picture counts too. A picture that
      // stays up over several steps counts once, through its changed flag.
      pictures += movie.Frame().changed ? 1 : 0;
      movie.Advance(1.0 / 60.0);
    }
    return pictures;
  }

  std::vector<std::string> errors_;
  int listener_ = 0;
};

TEST_F(MovieWriterTest, RefusesWhatItCannotRecord) {
  struct Case {
    const char* label;
    int width;
    int height;
    int frames_per_second;
    bool writable;
  };
  for (const Case c : {Case{"no pixels", 0, 0, 30, true}, Case{"too narrow", 1, 24, 30, true},
                       Case{"too wide", 9000, 24, 30, true}, Case{"no frame rate", 32, 24, 0, true},
                       Case{"folder missing", 32, 24, 30, false}}) {
    SCOPED_TRACE(c.label);
    MovieWriterSettings settings;
    settings.width = c.width;
    settings.height = c.height;
    settings.frames_per_second = c.frames_per_second;
    // ScratchPath creates the test's folder but not one called "none", so the last case points
    // into a folder that does not exist.
    const std::string path =
        c.writable ? test::ScratchPath("out.mp4") : test::ScratchPath("none") + "/out.mp4";
    // Cleared for each case, so the count below means one error line per refused Open.
    errors_.clear();
    MovieWriter writer;
    EXPECT_FALSE(writer.Open(path, settings));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(errors_.size(), 1u);
    // The buffer would fit a 32x24 recording; it is refused because nothing is open.
    EXPECT_FALSE(writer.WriteFrame(std::vector<uint8_t>(32 * 24 * 4)));
  }
}

TEST_F(MovieWriterTest, AWrongSizedFrameFailsTheRecording) {
  MovieWriter writer;
  ASSERT_TRUE(writer.Open(test::ScratchPath("out.mp4"), Small()));
  EXPECT_TRUE(writer.WriteFrame(std::vector<uint8_t>(32 * 24 * 4)));
  // Three bytes a pixel give 2304 bytes where 3072 are needed.
  EXPECT_FALSE(writer.WriteFrame(std::vector<uint8_t>(32 * 24 * 3)));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], ::testing::HasSubstr("32x24"));
  // The failure sticks: a frame of the right size, sound and even Close are refused afterwards.
  EXPECT_FALSE(writer.WriteFrame(std::vector<uint8_t>(32 * 24 * 4)));
  EXPECT_FALSE(writer.WriteAudio(std::vector<float>(2048)));
  EXPECT_FALSE(writer.Close());
}

TEST_F(MovieWriterTest, UsesH264WhenAllowedAndMpeg4Otherwise) {
  for (const bool allow : {true, false}) {
    MovieWriterSettings settings = Small();
    settings.allow_h264 = allow;
    // Declared inside the loop so that it is gone before the next round's ScratchPath deletes the
    // file and hands out the same name.
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(test::ScratchPath("out.mp4"), settings));
    EXPECT_EQ(writer.VideoCodec(), allow ? "libx264" : "mpeg4");
  }
}

TEST_F(MovieWriterTest, OddSizesComeOutOnePixelSmallerWithTheirColours) {
  test::TestFilm film;
  film.width = 65;
  film.height = 49;
  film.seconds = 0.5;
  const std::string path = test::ScratchPath("odd.mp4");
  ASSERT_TRUE(test::WriteTestFilm(path, film));
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(path));
  // At 30 pictures a second, picture 7 is shown from 0.233 to 0.267 seconds, so 0.25 falls in its
  // middle, away from a change of picture.
  movie.Advance(0.25);
  const MovieFrame frame = movie.Frame();
  EXPECT_EQ(frame.width, 64);
  EXPECT_EQ(frame.height, 48);
  EXPECT_EQ(test::PictureIndex(frame), 7);
}

TEST_F(MovieWriterTest, AWriterLeftOpenFinishesItsFileWhenDestroyed) {
  const std::string path = test::ScratchPath("left-open.mp4");
  {
    // Close is never called; the end of this block destroys the writer, and the file must be
    // complete before the decoder opens it.
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(path, Small()));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(writer.WriteFrame(std::vector<uint8_t>(32 * 24 * 4, 200)));
    EXPECT_TRUE(writer.WriteAudio(std::vector<float>(2 * 5000, 0.1f)));
    EXPECT_EQ(writer.FramesWritten(), 10);
  }
  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(path));
  EXPECT_TRUE(movie.HasAudio());
  EXPECT_EQ(CountPictures(movie), 10);
  // Finishing in the destructor must not log an error either.
  EXPECT_TRUE(errors_.empty());
}

TEST_F(MovieWriterTest, ARecordingWithoutSoundHasNoSoundTrack) {
  const std::string path = test::ScratchPath("silent.mp4");
  MovieWriterSettings settings = Small();
  settings.with_audio = false;
  MovieWriter writer;
  ASSERT_TRUE(writer.Open(path, settings));
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(writer.WriteFrame(std::vector<uint8_t>(32 * 24 * 4, 90)));
  ASSERT_TRUE(writer.Close());
  EXPECT_FALSE(writer.IsOpen());

  MovieDecoder movie;
  ASSERT_TRUE(movie.Open(path));
  EXPECT_TRUE(movie.HasVideo());
  EXPECT_FALSE(movie.HasAudio());
  // Fifteen pictures at 30 a second last half a second.
  EXPECT_NEAR(movie.Duration(), 0.5, 0.05);
  EXPECT_EQ(CountPictures(movie), 15);
  EXPECT_TRUE(movie.Finished());
}

}  // namespace
}  // namespace engine
