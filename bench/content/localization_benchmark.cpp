// The localization store on the game's own resources: a language switch (the voice folder listed,
// the texts read), and the lookups that every played sound and every label makes.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/localization/language_choice.h"
#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "framework/framework_driver.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

struct Store {
  testing::FrameworkDriver driver;
  Store() {
    QIVSettings::Settings().locale_text_format = TextFormat::JsonSingleRoot;
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
  }
};

void BM_LanguageSwitch(benchmark::State& state) {
  Store store;
  bool russian = false;
  for (auto _ : state) {
    russian = !russian;
    Languages::SetLanguage(russian ? Languages::Language::Russian : Languages::Language::English);
  }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

void BM_VoiceClipByName(benchmark::State& state) {
  Store store;
  LocalizationManager::GetSound("m-24");  // decoded once, as the first play does
  for (auto _ : state) benchmark::DoNotOptimize(LocalizationManager::GetSound("M-24"));
}
BENCHMARK(BM_VoiceClipByName);

void BM_TextByKey(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(LocalizationManager::GetString("quit_dialogue"));
}
BENCHMARK(BM_TextByKey);

}  // namespace
}  // namespace engine
