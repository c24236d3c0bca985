#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/video/movie_decoder.h"

// Films made by the tests themselves. Picture i of a test film is one flat colour that encodes
// i, and its sound is a 440 Hz tone, louder on the left, so a decoded film can be checked.
namespace engine::test {

constexpr int kToneHz = 440;
constexpr float kLeftAmplitude = 0.5f;
constexpr float kRightAmplitude = 0.25f;
// Indices repeat after this many pictures.
constexpr int kDistinctPictures = 64;

struct TestFilm {
  int width = 64;
  int height = 48;
  int frames_per_second = 30;
  double seconds = 2.0;
  bool allow_h264 = true;
};

bool WriteTestFilm(const std::string& path, const TestFilm& film);

// The picture index a decoded frame shows, or -1 when its colour matches none.
int PictureIndex(const MovieFrame& frame);

// A fresh path in the test's scratch folder, unique to the running test.
std::string ScratchPath(const std::string& name);
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace engine::test
