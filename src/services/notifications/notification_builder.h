#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "services/notifications/native_notifications.h"

namespace engine {

// Schedules one localized notification 3 s after its creation on Android, at a time of day
// tomorrow. A repeating one is scheduled once per installation.
class NotificationBuilder : public Component {
 public:
  static constexpr float kBuildDelay = 3;  // seconds of game time
  static constexpr const char* kBuiltKeyPrefix = "BuildNotify_";
  static constexpr int kEnglish = 10;  // the device language's number for English

  struct LocalizedNotify {
    int lang = 0;
    std::string title;
    std::string message;
  };

  bool awakeBuild = true;
  // Its targetTime holds minutes after tomorrow's midnight.
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;

  template <class D>
  static void Describe(D& d) {
    d.Field("awakeBuild", &NotificationBuilder::awakeBuild);
    d.Field("info", &NotificationBuilder::info);
    d.Field("localizedText", &NotificationBuilder::localizedText);
  }

  void OnCreate() override;
  void Build();
};

template <>
struct FieldCodec<NativeNotifications::Builder> {
  static void Read(const YAML::Node& n, NativeNotifications::Builder& v, LoadContext& c);
  static void Copy(const NativeNotifications::Builder& from, NativeNotifications::Builder& to,
                   const CloneMap&) {
    to = from;
  }
};

template <>
struct FieldCodec<NotificationBuilder::LocalizedNotify> {
  static void Read(const YAML::Node& n, NotificationBuilder::LocalizedNotify& v, LoadContext& c);
  static void Copy(const NotificationBuilder::LocalizedNotify& from, NotificationBuilder::LocalizedNotify& to,
                   const CloneMap&) {
    to = from;
  }
};

}  // namespace engine
