/*
 * Lays out a temporary resource folder and runs an Engine on a SimulatedPlatform over it, so that
 * tests can change files, step frames and read the log. The constructor fills the folder once and
 * calls Start(); a restart builds a new platform and engine but copies nothing again. Changes made
 * with Write() or Remove() therefore last across restarts, as does the data folder.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/qiv_settings.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine::testing {

// A small game's resources (English and Russian voice, shared sounds, built-in texts) and the
// real frame loop over them on the stepped platform. Restart() ends the process's state and
// starts again over the same data folder, as a new launch on the same device would.
class LocalizationRig {
 public:
  static constexpr double kFrame = 1.0 / 60;

  LocalizationRig() {
    const std::string voice = Source() + "/Sounds/MultiLanguage/";
    // Different takes under the same name tell the languages apart by their length.
    Copy(voice + "English/m-1.opus", "Sounds/MultiLanguage/English/m-1.opus");
    // Stored with a capital letter, so lookups of "hello" and "HELLO" test names in another case.
    Copy(voice + "English/m-2.opus", "Sounds/MultiLanguage/English/Hello.opus");
    Copy(voice + "Russian/m-1.opus", "Sounds/MultiLanguage/Russian/m-1.opus");
    Copy(voice + "Russian/m-3.opus", "Sounds/MultiLanguage/Russian/notes/m-9.opus");  // below: not a clip
    // Another take under the name of the language clips, so the frame count shows which of them a
    // lookup reached.
    Copy(voice + "English/m-4.opus", "Sounds/NonLanguage/m-1.opus");
    Copy(voice + "English/m-5.opus", "Sounds/NonLanguage/Click.opus");
    Write("LanguageText/Textenglish.json", R"({"data":[{"key":"play_btn","text":"Play"}]})");
    Write("LanguageText/Textrussian.json", R"({"data":[{"key":"play_btn","text":"Играть"}]})");
    Start();
  }

  void Start() {
    platform::SimulatedPlatform::Options o;
    o.data_folder = data_.Path();
    o.resource_root = resources_.Path();
    // The engine holds on to the platform it was built over, so it has to go before the next line
    // destroys that platform.
    engine_.reset();
    platform_ = std::make_unique<platform::SimulatedPlatform>(o);
    // The only place where device_language is read; a later change waits for the next start.
    platform_->GetDevice().GetFacts().language = device_language;
    engine_ = std::make_unique<Engine>(*platform_);
    NextFrameCall::Attach(*engine_);
    QIVSettings::Settings().locale_text_format = TextFormat::JsonSingleRoot;
  }
  void Restart() { Start(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  // Adding 0.5 rounds to the nearest frame. For 3 s the quotient may fall just under 180, and the
  // cast alone would then lose a frame.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  platform::SimulatedPlatform& Platform() { return *platform_; }

  // Reads the log of the current platform object, which a restart replaces.
  std::vector<std::string> LogLines(std::string_view containing) {
    std::vector<std::string> out;
    for (const auto& line : platform_->GetLog().Lines())
      if (line.text.find(containing) != std::string::npos) out.push_back(line.text);
    return out;
  }

  // Creates missing folders and replaces an existing file. The unnamed stream closes at the end of
  // its statement, so the text is on disk when the call returns.
  void Write(const std::string& relative, std::string_view text) {
    const std::filesystem::path path = std::filesystem::path(resources_.Path()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // A file that does not exist is no error here.
  void Remove(const std::string& relative) {
    std::filesystem::remove(std::filesystem::path(resources_.Path()) / relative);
  }

  std::string device_language = "ru";

 private:
  static std::string Source() {
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    return std::string(source ? source : ".") + "/assets";
  }
  // Throws if the source file is missing, so a wrong asset folder fails the test while the rig is
  // being built.
  void Copy(const std::string& from, const std::string& relative) {
    const std::filesystem::path to = std::filesystem::path(resources_.Path()) / relative;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  }

  // Members are destroyed in reverse order: the engine first, then the platform under it, and the
  // folders last.
  TempFolder resources_;
  TempFolder data_;
  std::unique_ptr<platform::SimulatedPlatform> platform_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
