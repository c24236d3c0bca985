/*
 * Exercises a settings store kept as a JSON file: typed round trips, damaged files, failed saves
 * and being killed mid-save. Most tests save through one store and open a second on the same path,
 * since values set in memory reach the disk only through Save. The recording log shows which
 * problems were reported. The kill test forks children that save in a loop, and the parent
 * inspects the file after each one dies.
 */
#include "platform/file_settings_store.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/simulated/recording_log_sink.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

class FileSettingsStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_ / "settings.json"; }
  TempFolder folder_;
  RecordingLogSink log_;
};

TEST_F(FileSettingsStoreTest, KeepsTypesAcrossSaveAndLoad) {
  {
    FileSettingsStore store(Path(), log_);
    store.SetInt("stars", 7);
    store.SetFloat("volume", 0.25f);
    store.SetFloat("whole", 2.0f);
    store.SetString("name", "Owl \"Hoo\" \xD0\x9E");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  // The first store is gone by now, so these values can only come from the file.
  FileSettingsStore store(Path(), log_);
  EXPECT_EQ(store.GetInt("stars"), 7);
  EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
  EXPECT_FLOAT_EQ(store.GetFloat("whole"), 2.0f);
  EXPECT_EQ(store.GetInt("whole", -1), -1) << "a float must not turn into an int";
  // Conversion goes one way: an int reads back as a float, but a float falls to the default when
  // read as an int, even when whole.
  EXPECT_FLOAT_EQ(store.GetFloat("stars"), 7.0f);
  EXPECT_EQ(store.GetString("name"), "Owl \"Hoo\" \xD0\x9E");
  EXPECT_EQ(store.GetString("stars", "none"), "none");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("stars"));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(FileSettingsStoreTest, FloatsUseAPointWhateverTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string the pointer refers to.
  const std::string saved = old ? old : "C";
  // A failed setlocale changes nothing, so skipping here needs no restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  FileSettingsStore store(Path(), log_);
  store.SetFloat("volume", 0.5f);
  ASSERT_TRUE(store.Save());
  // With a decimal comma in force, locale-aware formatting would write 0,5 and break the JSON.
  EXPECT_NE(ReadWholeFile(Path())->find("0.5"), std::string::npos);
  FileSettingsStore again(Path(), log_);
  EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(FileSettingsStoreTest, DamagedFileIsSetAsideAndLogged) {
  // Three kinds of damage: cut-off JSON, valid JSON that is not an object, and bytes that are no
  // JSON at all.
  const char* damaged[] = {"{\"stars\": 3", "[1, 2]", "\x01\x02garbage"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WriteFileAtomically(Path(), damaged[i]));
    FileSettingsStore store(Path(), log_);
    EXPECT_FALSE(store.HasKey("stars"));
    EXPECT_FALSE(std::filesystem::exists(Path()));
    // The suffix counts up, so the third round leaves .damaged-3 beside the first two copies
    // instead of overwriting them.
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", Path(), i + 1)), damaged[i]);
    ASSERT_EQ(log_.Lines().size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(log_.Lines().back().level, LogLevel::Warning);
  }
}

TEST_F(FileSettingsStoreTest, ReadOnlyFolderAnswersFalseAndKeepsValues) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  FileSettingsStore store(Path(), log_);
  store.SetInt("stars", 1);
  ASSERT_TRUE(store.Save());
  ::chmod(folder_.Path().c_str(), 0500);
  // Mode 0500 still lets the owner read and enter the folder but not create or rename files in it,
  // so loading works while saving cannot.
  store.SetInt("stars", 2);
  EXPECT_FALSE(store.Save());
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_EQ(log_.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(store.GetInt("stars"), 2);
  // A second store reads the file afresh and finds the last successful save, 1, while the first
  // keeps the unsaved 2 in memory.
  EXPECT_EQ(FileSettingsStore(Path(), log_).GetInt("stars"), 1);
}

// A file whose folder is a plain file cannot be written even by the superuser.
TEST_F(FileSettingsStoreTest, UnwritablePathAnswersFalseAndLogs) {
  ASSERT_TRUE(WriteFileAtomically(folder_ / "plain", "x"));
  FileSettingsStore store(folder_ / "plain/settings.json", log_);
  store.SetInt("stars", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetInt("stars"), 2);
  // One line in total: opening a store with no file is silent, and only the failed save is logged.
  ASSERT_EQ(log_.Lines().size(), 1u);
}

// Every generation's payload is derived from its number, so a torn file shows.
std::string Payload(int generation) {
  // Generation 100000 gives 100000 % 7 = 5 and 100000 % 26 = 4, so 25000 letters 'e'. Neighbouring
  // generations differ in letter, so a mix of two would not match.
  return std::string(20000 + generation % 7 * 1000, 'a' + generation % 26);
}

// Saves new generations until killed; tells `ready` once the first one is on disk, so that the
// kill lands among saves however slow the machine is.
[[noreturn]] void SaveForever(const std::string& path, int first_generation, int ready) {
  RecordingLogSink log;
  FileSettingsStore store(path, log);
  for (int generation = first_generation;; ++generation) {
    store.SetInt("generation", generation);
    store.SetString("payload", Payload(generation));
    store.Save();
    if (generation == first_generation) {
      const char byte = 1;
      [[maybe_unused]] ssize_t written = ::write(ready, &byte, 1);
    }
  }
}

TEST_F(FileSettingsStoreTest, KilledWhileSavingLeavesAWholeStore) {
  constexpr int kKills = 200;
  // The fixed seed repeats the same delays on each run, though where a kill lands still depends on
  // the machine.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay_us(0, 5000);
  int last_generation = -1;
  int changes = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    // Children start 100000 apart (100000, 200000, ...), so a generation number tells which child
    // wrote it.
    const int first = (kill + 1) * 100000;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never returns from this call, so it cannot run the rest of the test or the
    // framework's own code.
    if (child == 0) SaveForever(Path(), first, ready[1]);
    char byte = 0;
    // Blocks until the child's first save is done; only then does the random delay begin.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the saving child never saved";
    ::close(ready[0]);
    ::close(ready[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits for the child to be gone, so that nothing is still writing when the file is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    auto text = ReadWholeFile(Path());
    // Tolerated only while no store has been seen, and even then the skipped round leaves the
    // final count of changes short.
    if (!text) {
      ASSERT_EQ(last_generation, -1) << "the store vanished after kill " << kill;
      continue;
    }
    // With exceptions turned off, bad text yields a discarded value, which is not an object and
    // fails the next check.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << "torn store after kill " << kill;
    const int generation = json.at("generation").get<int>();
    ASSERT_EQ(json.at("payload").get<std::string>(), Payload(generation)) << "after kill " << kill;
    ASSERT_TRUE(generation == last_generation || generation >= first) << "after kill " << kill;
    if (generation != last_generation) ++changes;
    last_generation = generation;
  }
  // Every child saved at least once before its kill, so the store moved on each time.
  EXPECT_EQ(changes, kKills);
}

}  // namespace
}  // namespace platform
