// bake: turns model sources into run-time meshes, or draws one model for a person to look at.
#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/batch.h"
#include "bake/clip_strip.h"
#include "bake/model_reader.h"
#include "bake/pose.h"
#include "bake/preview.h"

// The first positional argument has two roles: the source folder in a batch bake, and the PNG to
// write with --preview. Once the options are parsed, the exit code is 2 for wrong usage, 1 when a
// bake or drawing failed, and 0 otherwise.
int main(int argc, char** argv) {
  CLI::App app{"Bakes model sources (.yaml) into run-time meshes (.lmesh)."};
  std::string source, out, preview_model, pose, clip, focus;
  int frames = 8;
  float yaw = 25;
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
  // for.
  int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  app.add_option("source", source, "folder of model sources, or the PNG to write with --preview");
  app.add_option("out", out, "folder for the baked meshes");
  app.add_option("--preview", preview_model, "draw this model from four sides into the PNG named next");
  app.add_option("--pose", pose, "with --preview: a YAML of bone turns to draw a rigged model in");
  app.add_option("--focus", focus, "with --preview: come close on what this bone and those below it carry");
  app.add_option("--clip", clip, "with --preview: draw a strip of frames of this animation clip");
  app.add_option("--frames", frames, "with --clip: how many frames the strip shows")
      ->check(CLI::Range(1, 16));
  app.add_option("--yaw", yaw, "with --clip: degrees the strip looks round from the front (90: the side)")
      ->check(CLI::Range(-180, 180));
  app.add_option("-j,--jobs", jobs, "threads to bake on")->check(CLI::Range(1, 256));
  // On a bad option or --help this macro returns from main with CLI11's own exit code, so nothing
  // below runs.
  CLI11_PARSE(app, argc, argv);

  if (!preview_model.empty()) {
    const std::string png = source;
    if (png.empty()) {
      fmt::print(stderr, "bake --preview MODEL.yaml OUT.png\n");
      return 2;
    }
    try {
      const auto start = std::chrono::steady_clock::now();
      bake::BakeReport report;
      const engine::MeshData mesh = bake::BakeModel(bake::ReadModelFile(preview_model), jobs, &report);
      // Taken before the pose or clip is read, so the first span covers reading and baking the
      // model and the second covers the pose, the clip and the drawing.
      const auto baked = std::chrono::steady_clock::now();
      // The pose is read against the baked mesh's bones, so it has to wait for the bake; without
      // --pose the palette stays empty.
      const std::vector<glm::mat4> palette =
          pose.empty() ? std::vector<glm::mat4>{} : bake::ReadPoseFile(pose, mesh.bones);
      std::string error;
      const bool written =
          clip.empty()
              ? bake::WritePreview(mesh, png, error, palette, focus)
              : bake::WriteClipStrip(
                    mesh, png, error,
                    bake::SampleClip(*bake::ReadPreviewClip(clip, mesh.bones), mesh.bones, frames), yaw);
      if (!written) {
        fmt::print(stderr, "{}\n", error);
        return 1;
      }
      const auto drawn = std::chrono::steady_clock::now();
      fmt::print("{}: {} triangles, baked in {:.0f} ms, drawn in {:.0f} ms\n", png, report.triangles,
                 std::chrono::duration<double, std::milli>(baked - start).count(),
                 std::chrono::duration<double, std::milli>(drawn - baked).count());
      return 0;
    } catch (const std::exception& e) {
      fmt::print(stderr, "{}\n", e.what());
      return 1;
    }
  }

  if (source.empty() || out.empty()) {
    fmt::print(stderr, "bake SOURCE_DIR OUT_DIR, or bake --preview MODEL.yaml OUT.png\n");
    return 2;
  }
  const bake::BatchReport report = bake::BakeFolder(source, out, jobs);
  for (const std::string& line : report.lines) fmt::print("baked {}\n", line);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  // Needs both no bake and no error: with 0 baked, 0 errors and 12 unchanged it reports that all
  // 12 are up to date.
  if (report.baked == 0 && report.errors.empty())
    fmt::print("bake: all {} models up to date, nothing to do\n", report.unchanged);
  else
    fmt::print("bake: {} baked, {} up to date, {} failed\n", report.baked, report.unchanged,
               report.errors.size());
  // One failed model makes the whole run exit with 1, even when others were baked, so a calling
  // script can notice.
  return report.errors.empty() ? 0 : 1;
}
