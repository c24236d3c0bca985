#pragma once
#include <string_view>

namespace engine {

// Happenings outside the picture that a scripted run reports: the game's layers tell them here,
// and one listener (the playtest trace) writes them down. Without a listener telling costs nothing.
class TraceEvents {
 public:
  virtual ~TraceEvents() = default;
  // kind is one of the static tellers' names below; group is set for sounds only.
  virtual void Tell(std::string_view kind, std::string_view name, std::string_view group) = 0;

  // The listener must outlive its time here; null removes it.
  static void SetListener(TraceEvents* listener);
  // For tellers whose name costs something to make.
  static bool Listening();

  static void Sound(std::string_view clip, std::string_view group);  // a clip began
  static void Missing(std::string_view what);                        // a sound or resource not found
  static void Vibrate(std::string_view pattern);
  static void Movie(std::string_view name);
  static void Ad(std::string_view placement);
  static void Analytics(std::string_view event);
  static void Notification(std::string_view name);
  static void Shown(std::string_view object_path);  // an object was switched on
};

}  // namespace engine
