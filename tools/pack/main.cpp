// lamplight-pack: makes content bundles from folders, and the manifest bundle that lists them.
//   lamplight-pack --out DIR [--manifest StandaloneLinuxBundles] russian.locale=FOLDER ...
#include <CLI/CLI.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bundle_packer.h"

namespace {

// Replaces an existing file. A failed open leaves the stream bad, so the write does nothing and
// the result is false.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A bundle's name is a plain file name; it is also its file name in the output folder.
bool IsPlainName(const std::string& name) {
  // Rules out "." and ".." as well as hidden files.
  if (name.empty() || name.front() == '.') return false;
  // A slash fails here, so a name cannot point out of the output folder: "russian.locale" passes,
  // "a/b" does not. The cast matters because isalnum is undefined for negative values.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

}  // namespace

// Returns 2 for a bad name or pair and 1 for a bundle that is not made or written. It stops at the
// first failure, and bundles already written stay in the folder.
int main(int argc, char** argv) {
  CLI::App app{"Makes content bundles from folders, with their manifest"};
  std::string out;
  std::string manifest_name = "StandaloneLinuxBundles";
  std::vector<std::string> pairs;
  app.add_option("--out", out, "Folder for the bundles")->required();
  app.add_option("--manifest", manifest_name, "Name of the manifest bundle (the platform folder's name)");
  app.add_option("bundles", pairs, "NAME=FOLDER for each bundle")->required();
  CLI11_PARSE(app, argc, argv);

  // ec is not looked at: a folder that could not be made shows up when the first bundle is
  // written.
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (!IsPlainName(manifest_name)) {
    std::cerr << "lamplight-pack: bad manifest name " << manifest_name << "\n";
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> listed;
  for (const std::string& pair : pairs) {
    const size_t equals = pair.find('=');
    // The first '=' splits the pair, so "a=b=c" is bundle a from folder "b=c". Without one, substr
    // takes the whole text, and the next check rejects it.
    const std::string name = pair.substr(0, equals);
    if (equals == std::string::npos || !IsPlainName(name)) {
      std::cerr << "lamplight-pack: a bundle reads NAME=FOLDER with a plain file name: " << pair << "\n";
      return 2;
    }
    std::string error;
    auto entries = pack::ReadFolder(pair.substr(equals + 1), &error);
    // When the folder did not read, packing is skipped and error keeps ReadFolder's reason.
    auto bundle = entries ? pack::MakeBundle(std::move(*entries), &error) : std::nullopt;
    if (!bundle || !WriteFile(std::filesystem::path(out) / name, *bundle)) {
      // error is empty when packing worked and just the file write failed.
      std::cerr << "lamplight-pack: " << name << ": " << (error.empty() ? "not written" : error) << "\n";
      return 1;
    }
    // Hashes the same bytes that were written, in command-line order.
    listed.emplace_back(name, pack::HashOf(*bundle));
    std::cout << name << " " << listed.back().second << " " << bundle->size() << " bytes\n";
  }
  std::string error;
  // The manifest comes last because it needs every bundle's hash. It is itself a bundle with a
  // single entry.
  auto manifest = pack::MakeBundle({{"AssetBundleManifest", pack::ManifestJson(listed)}}, &error);
  if (!manifest || !WriteFile(std::filesystem::path(out) / manifest_name, *manifest)) {
    std::cerr << "lamplight-pack: manifest: " << (error.empty() ? "not written" : error) << "\n";
    return 1;
  }
  std::cout << manifest_name << " (manifest of " << listed.size() << " bundles)\n";
  return 0;
}
