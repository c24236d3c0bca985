// scene_preview: draws a scene file as the game's main camera sees it, into a PNG.
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/render/png_file.h"
#include "platform/desktop.h"
#include "scene_preview/scene_preview.h"

namespace {

// Also returned when a picture was written but errors were reported. A bad command line ends with
// CLI11's own code instead.
constexpr int kFailed = 1;

// Baked meshes sit in assets/ beside the build's bin/ folder; scene templates stay in the source
// tree's assets/.
std::vector<std::string> DefaultAssets() {
  std::error_code error;
  // On Linux this link names the running program: /x/build/bin/scene_preview leads to
  // /x/build/assets. If it cannot be read, the path is empty and "assets" in the current folder
  // stands in.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string built =
      error ? std::string("assets") : (self.parent_path().parent_path() / "assets").string();
  return {built, engine::FindAssets(self.string())};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws a scene file with the game's components into a PNG."};
  preview::SceneRequest request;
  std::string png, size = "1280x720";
  std::vector<std::string> assets;
  app.add_option("scene", request.scene_path, "scene file (.yaml)")->required();
  app.add_option("png", png, "picture to write")->required();
  // CLI11 takes an empty string from a check as a pass and other text as the error to show. Sizes
  // that do not parse stop here, which lets the dereference after parsing go unchecked.
  app.add_option("--size", size, "picture size, WIDTHxHEIGHT")->check([](const std::string& text) {
    return platform::ParseWindowSize(text) ? std::string() : "a size reads WIDTHxHEIGHT, such as 1280x720";
  });
  app.add_option(
      "--assets", assets,
      "resource folders, the first that has a file winning (default: the build's, then the source's)");
  app.add_option("--frames", request.frames, "frames to run before the picture")->check(CLI::Range(1, 600));
  // The macro returns from main on bad arguments and on --help, so past it both required paths are
  // present.
  CLI11_PARSE(app, argc, argv);
  std::tie(request.width, request.height) = *platform::ParseWindowSize(size);
  request.resource_roots = assets.empty() ? DefaultAssets() : assets;

  const preview::ScenePicture result = preview::DrawScene(request);
  // Errors and a picture can come together, for example when one mesh is missing, so they are
  // printed before the picture is tested.
  for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
  if (result.picture.Empty()) return kFailed;
  if (!engine::WritePng(result.picture, png)) {
    fmt::print(stderr, "{}: cannot be written\n", png);
    return kFailed;
  }
  fmt::print("{}: {}x{}, {} triangles in view in {} meshes, one frame {:.1f} ms\n", png, request.width,
             request.height, result.triangles_in_view, result.meshes_in_view, result.frame_milliseconds);
  return result.errors.empty() ? 0 : kFailed;
}
