#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/utility/target_platform.h"

namespace engine {

// Where a piece of content lives: a storage root ("main" for the project's own web storage, empty
// for none, anything else the root itself) and a file name, or its ending after the language's
// name. The addresses built from it, which need the language, are content/paths/content_path.h.
struct PathInfo {
  static constexpr const char* postfix_bundles = "Bundles";
  static constexpr const char* osx_standalone_unified = "StandaloneOSX";
  static constexpr const char* windows_standalone_unified = "StandaloneWindows";
  static constexpr const char* android_unified = "Android";
  static constexpr const char* ios_unified = "iOS";
  static constexpr const char* separator = "/";
  static constexpr const char* main_project_folder = "main";
  static constexpr uint32_t without_version_folder = 0xFFFFFFFF;

  std::string prefix;
  std::string postfix;

  PathInfo() = default;
  PathInfo(std::string prefix_, std::string postfix_)
      : prefix(std::move(prefix_)), postfix(std::move(postfix_)) {}
  // A unique path has no root of its own; any other lives in the project's storage. Only a true
  // bool picks this form, so that a text second argument never turns into a flag.
  template <class B>
  requires std::same_as<B, bool> PathInfo(std::string postfix_, B unique)
      : prefix(unique ? "" : main_project_folder), postfix(std::move(postfix_)) {}

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  // The folder of a platform's bundles: "AndroidBundles", "iOSBundles".
  static std::string GetPlatformFolderName(TargetPlatform platform);
  // The same for the running platform.
  static std::string GetPlatformFolderName();

  friend bool operator==(const PathInfo&, const PathInfo&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::PathInfo> {
  size_t operator()(const engine::PathInfo& p) const noexcept {
    const size_t a = std::hash<std::string>{}(p.prefix);
    return a ^ (std::hash<std::string>{}(p.postfix) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};
