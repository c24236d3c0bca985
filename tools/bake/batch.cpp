/*
 * Bakes a folder of model sources, leaving out those whose inputs have not changed. One thread
 * lists and sorts the sources and compares each one's hash with the stamp beside its output, then
 * the remaining models are baked in parallel. A model that fails to bake adds an error to the
 * report while the others go on. Lines and errors are sorted at the end because threads finish in
 * no fixed order.
 */
#include "bake/batch.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "bake/baker.h"
#include "bake/model_reader.h"
#include "bake/parallel_for.h"
#include "engine/render/mesh_file.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The baker's own program is hashed in too, so a rebuilt baker bakes everything afresh.
constexpr const char* kOwnProgram = "/proc/self/exe";
constexpr std::string_view kStampSuffix = ".stamp";

// A file that cannot be opened gives empty text, not an error.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// FNV-1a over pieces of text; each piece is closed off so "ab" + "c" differs from "a" + "bc".
class Hash {
 public:
  // The cast to an unsigned byte matters where char is signed: a byte above 127 would otherwise be
  // sign-extended and alter the upper bits too.
  void Mix(std::string_view bytes) {
    for (const char c : bytes) value_ = (value_ ^ std::uint8_t(c)) * 0x100000001b3ull;
    value_ = (value_ ^ 0xff) * 0x100000001b3ull;
  }
  std::string Text() const { return fmt::format("{:016x}", value_); }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// The baker program's hash, the source and everything it includes.
std::string SourceHash(const fs::path& source, std::string_view program_hash) {
  Hash hash;
  hash.Mix(program_hash);
  hash.Mix(FileText(source));
  // Contents only: the same tree reached by another path is the same input.
  for (const std::string& include : ModelIncludes(source.string())) hash.Mix(FileText(include));
  return hash.Text();
}

// Compares whole path components, so props/templates/a.yaml matches and mytemplates/a.yaml does
// not. The path must be relative to the source folder, or a "templates" folder above it would
// exclude every model.
bool IsTemplateFile(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(), [](const fs::path& p) { return p == "templates"; });
}

}  // namespace

BatchReport BakeFolder(const std::string& source_dir, const std::string& out_dir, int threads) {
  BatchReport report;
  std::vector<fs::path> sources;
  if (fs::is_directory(source_dir))
    for (const auto& entry : fs::recursive_directory_iterator(source_dir))
      if (entry.is_regular_file() && entry.path().extension() == ".yaml" &&
          !IsTemplateFile(fs::relative(entry.path(), source_dir)))
        sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());

  Hash program;
  program.Mix(FileText(kOwnProgram));
  const std::string program_hash = program.Text();
  std::vector<std::string> hashes(sources.size());
  std::vector<fs::path> outputs(sources.size());
  std::vector<std::size_t> todo;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    outputs[i] = fs::path(out_dir) / fs::relative(sources[i], source_dir).replace_extension(".lmesh");
    hashes[i] = SourceHash(sources[i], program_hash);
    const fs::path stamp = outputs[i].string() + std::string(kStampSuffix);
    if (fs::exists(outputs[i]) && fs::exists(stamp) && FileText(stamp) == hashes[i]) {
      ++report.unchanged;
      continue;
    }
    todo.push_back(i);
  }

  std::mutex mutex;
  // Shares spare threads among few models: 8 threads for 2 models give 4 each, while 8 for 20 give
  // 0, raised to 1. The inner max avoids dividing by zero when nothing needs baking.
  const int inner = std::max(1, threads / std::max<int>(1, int(todo.size())));
  ParallelFor(int(todo.size()), threads, [&](int t) {
    const std::size_t i = todo[std::size_t(t)];
    const auto start = std::chrono::steady_clock::now();
    try {
      const Model model = ReadModelFile(sources[i].string());
      BakeReport baked;
      const engine::MeshData mesh = BakeModel(model, inner, &baked);
      fs::create_directories(outputs[i].parent_path());
      // Saving under another name and renaming afterwards keeps a half-written mesh from appearing
      // at the output path. The stamp is written last, so a run that stops before it finds no
      // matching hash next time and bakes again.
      const fs::path partial = outputs[i].string() + ".partial";
      if (!engine::MeshFile::Save(mesh, partial.string()))
        throw ModelError(fmt::format("{}: cannot write {}", sources[i].string(), outputs[i].string()));
      fs::rename(partial, outputs[i]);
      std::ofstream(outputs[i].string() + std::string(kStampSuffix), std::ios::binary) << hashes[i];
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      // Taken only once the slow work is done, so models bake side by side and wait only to add to
      // the report.
      const std::lock_guard lock(mutex);
      ++report.baked;
      report.lines.push_back(fmt::format("{}: {} triangles ({} before simplifying), {} parts, {:.0f} ms",
                                         fs::relative(sources[i], source_dir).string(), baked.triangles,
                                         baked.raw_triangles, mesh.parts.size(), ms));
    } catch (const std::exception& e) {
      const std::lock_guard lock(mutex);
      report.errors.push_back(e.what());
    }
  });
  std::sort(report.lines.begin(), report.lines.end());
  std::sort(report.errors.begin(), report.errors.end());
  return report;
}

}  // namespace bake
