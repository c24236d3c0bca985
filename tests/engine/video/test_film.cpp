/*
 * Makes films whose pictures carry their own number as a colour, and reads that number back from a
 * decoded frame. The index is written as two base-eight digits, the low one in red and the high
 * one in green, while blue stays constant as a check. WriteTestFilm and PictureIndex share Level
 * and the colour constants, so both sides change together. The rest hands out scratch paths and
 * moves bytes to and from files.
 */
#include "engine/video/test_film.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/video/movie_writer.h"

namespace engine::test {
namespace {

// Digits 0 to 7 give levels 16, 48 and so on up to 240, which still fits a byte.
constexpr int kColourStep = 32;
constexpr int kColourBase = 16;
constexpr uint8_t kBlue = 128;
// Colour error that coding a flat picture may add; half a step would confuse neighbours.
constexpr int kColourTolerance = 10;

int Level(int digit) { return kColourBase + kColourStep * digit; }

// This process's scratch folder: the films the tests write go there, and it goes when they end.
std::filesystem::path ScratchFolder() {
  // The process id keeps test programs that run at the same time out of each other's folders.
  return std::filesystem::path(::testing::TempDir()) / ("lamplight-video-" + std::to_string(getpid()));
}

class ScratchCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    // With an error code remove_all reports a failure here instead of throwing, so leftovers do
    // not fail the run.
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
  }
};

// Runs during static initialisation, before the tests start. GoogleTest takes ownership of the
// environment and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kScratchCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

}  // namespace

bool WriteTestFilm(const std::string& path, const TestFilm& film) {
  MovieWriterSettings settings;
  settings.width = film.width;
  settings.height = film.height;
  settings.frames_per_second = film.frames_per_second;
  settings.allow_h264 = film.allow_h264;
  MovieWriter writer;
  if (!writer.Open(path, settings)) return false;

  // Rounds rather than truncates, so a product that lands just below a whole number does not lose
  // a picture.
  const int pictures = static_cast<int>(std::lround(film.seconds * film.frames_per_second));
  // Whole division: the sound matches the pictures in length exactly only when the frame rate
  // divides the sample rate.
  const int samples_per_picture = MovieWriter::kSampleRate / film.frames_per_second;
  std::vector<uint8_t> rgba(static_cast<size_t>(film.width) * film.height * 4);
  std::vector<float> sound(static_cast<size_t>(samples_per_picture) * 2);
  // Runs on across pictures, so the tone keeps its phase; starting again at 0 for each picture
  // could break the wave at the joins.
  int64_t sample = 0;
  for (int i = 0; i < pictures; ++i) {
    const int index = i % kDistinctPictures;
    for (size_t p = 0; p < rgba.size(); p += 4) {
      // Index 29 has the digits 5 and 3, so red is 16 + 32 * 5 = 176 and green is 16 + 32 * 3 =
      // 112.
      rgba[p] = static_cast<uint8_t>(Level(index % 8));
      rgba[p + 1] = static_cast<uint8_t>(Level(index / 8));
      rgba[p + 2] = kBlue;
      rgba[p + 3] = 255;
    }
    for (int s = 0; s < samples_per_picture; ++s, ++sample) {
      const double phase =
          2 * std::numbers::pi * kToneHz * static_cast<double>(sample) / MovieWriter::kSampleRate;
      sound[2 * s] = kLeftAmplitude * static_cast<float>(std::sin(phase));
      sound[2 * s + 1] = kRightAmplitude * static_cast<float>(std::sin(phase));
    }
    if (!writer.WriteFrame(rgba) || !writer.WriteAudio(sound)) return false;
  }
  return writer.Close();
}

int PictureIndex(const MovieFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return -1;
  // Reads one pixel in the middle, away from the edges; in a 64x48 frame it starts at byte (24 *
  // 64 + 32) * 4 = 6272.
  const size_t centre = (static_cast<size_t>(frame.height / 2) * frame.width + frame.width / 2) * 4;
  const int red = frame.pixels[centre];
  const int green = frame.pixels[centre + 1];
  const int blue = frame.pixels[centre + 2];
  // Picks the nearest digit, since coding shifts colours both ways. Red 172 gives 4.875 and so 5,
  // where whole division would say 4.
  const int red_digit = static_cast<int>(std::lround(static_cast<double>(red - kColourBase) / kColourStep));
  const int green_digit =
      static_cast<int>(std::lround(static_cast<double>(green - kColourBase) / kColourStep));
  if (red_digit < 0 || red_digit > 7 || green_digit < 0 || green_digit > 7) return -1;
  // The nearest digit may still be far off: red 190 rounds to 5, but lies 14 from 176 and is
  // rejected.
  if (std::abs(red - Level(red_digit)) > kColourTolerance ||
      std::abs(green - Level(green_digit)) > kColourTolerance || std::abs(blue - kBlue) > kColourTolerance) {
    return -1;
  }
  return red_digit + 8 * green_digit;
}

std::string ScratchPath(const std::string& name) {
  // There is test info only while a test is running, so this cannot be called from static
  // initialisers.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : test) {
    // Names of parameterised tests contain slashes, which would otherwise become nested folders.
    if (c == '/') c = '_';
  }
  const std::filesystem::path folder = ScratchFolder() / test;
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / name;
  // Asking again for the same name deletes the file, so keep the returned path instead of calling
  // twice.
  std::filesystem::remove(path);
  return path.string();
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  // A file that cannot be opened yields an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::test
