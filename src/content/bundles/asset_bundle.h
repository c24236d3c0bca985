#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A content bundle in memory: a zip of plain data whose entries are its assets. Opening reads
// and checks every entry at once, so a bundle that opens is whole. Entry names are only names:
// nothing is ever written under them, and a name that could reach outside a folder refuses the
// bundle.
class AssetBundle {
 public:
  // None for bytes that are no zip, a damaged or oversized entry or an unsafe entry name; the
  // reason goes to `error`.
  static std::shared_ptr<AssetBundle> Open(std::string name, std::string_view bytes,
                                           std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  // Entry names ("Russian/m-24.opus"), sorted; empty once unloaded.
  std::vector<std::string> AllAssetNames() const;
  // An asset by its entry name, or by its file name without extension ("m-24").
  std::optional<std::string> LoadAsset(std::string_view name) const;
  bool Contains(std::string_view name) const { return LoadAsset(name).has_value(); }
  // Frees the bundle's data. What was taken from it lives on in its takers' copies; the flag
  // is kept for the callers that distinguish the two unload modes.
  void Unload(bool unload_all_loaded_objects);
  bool IsLoaded() const { return loaded_; }
  std::string ToString() const { return name_; }

  // The name of an entry without folders and extension: "Russian/m-24.opus" is "m-24".
  static std::string AssetStem(std::string_view entry_name);

 private:
  AssetBundle(std::string name, std::map<std::string, std::string, std::less<>> entries)
      : name_(std::move(name)), entries_(std::move(entries)) {}

  std::string name_;
  std::map<std::string, std::string, std::less<>> entries_;
  bool loaded_ = true;
};

using BundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine
