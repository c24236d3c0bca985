#pragma once
#include <string_view>

namespace engine {
namespace Utils {

// The game never runs inside an editor.
inline constexpr bool isEditor = false;

// A new data record of type T with its defaults; where it would be stored matters only to an
// editor.
template <class T>
T CreateScriptableAsset(std::string_view path, bool ask_create_asset = false) {
  (void)path;
  (void)ask_create_asset;
  return T{};
}

}  // namespace Utils

// The editor's own preferences, which exist only inside an editor: the game reads the defaults.
struct GetEditorPrefs {
  static bool Bool(std::string_view key, bool def_value) {
    (void)key;
    return def_value;
  }
};

}  // namespace engine
