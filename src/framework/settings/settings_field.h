#pragma once
#include <string_view>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/log.h"
#include "framework/settings/path_info.h"

namespace engine {

// One field of a settings record in YAML, by its key. A field left out keeps its default; one that
// does not read as its type keeps it too, and is named in the error log under the record's path.
template <class T>
void ReadSettingsField(const YAML::Node& node, std::string_view record, const char* key, T& into) {
  const YAML::Node value = node[key];
  if (!value) return;
  try {
    into = value.as<T>();
  } catch (const YAML::Exception& e) {
    Log::Error(fmt::format("{}: {} keeps its default: {}", record, key, e.what()));
  }
}

// An enumeration stored as its number.
template <class E>
void ReadSettingsEnum(const YAML::Node& node, std::string_view record, const char* key, E& into) {
  int number = static_cast<int>(into);
  ReadSettingsField(node, record, key, number);
  into = static_cast<E>(number);
}

// A path's "prefix" and "postfix".
inline void ReadSettingsPath(const YAML::Node& node, std::string_view record, PathInfo& into) {
  ReadSettingsField(node, record, "prefix", into.prefix);
  ReadSettingsField(node, record, "postfix", into.postfix);
}

}  // namespace engine
