/*
 * Appends one JSON line per scene change, finger event or back key event to a file that stays open
 * for the recorder's lifetime. SceneBecameActive sets the moment from which Input counts its
 * times, so it must come before that scene's first input.
 */
#include "touch_recorder.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Type = platform::InputEvent::Type;

// Milliseconds are finer than any frame, and keep the lines short and stable.
double Rounded(double seconds) { return std::round(seconds * 1000) / 1000; }

// Flushing each line means a run that ends abruptly still leaves what it recorded so far.
void WriteLine(std::FILE* out, const nlohmann::ordered_json& line) {
  std::fprintf(out, "%s\n", line.dump().c_str());
  std::fflush(out);
}

}  // namespace

// Mode "w" empties a file that already exists.
TouchRecorder::TouchRecorder(const std::string& path) : out_(std::fopen(path.c_str(), "w")) {}

TouchRecorder::~TouchRecorder() {
  if (out_) std::fclose(out_);
}

void TouchRecorder::SceneBecameActive(std::string_view name, double seconds) {
  if (!out_) return;
  scene_seconds_ = seconds;
  WriteLine(out_, {{"kind", "scene"}, {"name", name}, {"t", Rounded(seconds)}});
}

void TouchRecorder::Input(const platform::InputEvent& e, double seconds) {
  if (!out_) return;
  // After a scene at 0.583, an input at 1.833 gets t 1.25. Before any scene, the count starts from
  // 0.
  const double since_scene = Rounded(seconds - scene_seconds_);
  const char* finger = e.type == Type::PointerDown   ? "down"
                       : e.type == Type::PointerMove ? "move"
                       : e.type == Type::PointerUp   ? "up"
                                                     : nullptr;
  if (finger) {
    WriteLine(out_, {{"kind", "touch"},
                     {"name", finger},
                     {"t", since_scene},
                     {"x", e.x},
                     {"y", e.y},
                     {"pointer", e.pointer}});
    return;
  }
  if ((e.type == Type::KeyDown || e.type == Type::KeyUp) && e.key == platform::Key::Back)
    WriteLine(
        out_,
        {{"kind", "key"}, {"name", e.type == Type::KeyDown ? "back down" : "back up"}, {"t", since_scene}});
}

}  // namespace engine
