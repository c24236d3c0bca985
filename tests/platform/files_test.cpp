/*
 * Checks the file helpers beneath the platform layer: path vetting, whole-file reads, atomic
 * replacement, the resource folder and the choice of user folders. Each test that touches the disk
 * works in its own temporary folder. Failure tests obstruct a write in different ways and then
 * confirm that the old content survived or that a reason was given. Environment changes go through
 * a guard object that undoes them.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/folder_files.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

TEST(IsSafeRelativePath, RefusesEverythingThatCouldLeaveTheRoot) {
  struct Case {
    const char* path;
    bool safe;
  };
  // Only a component that is exactly ".." is refused, so "..a/b.." passes. "a/../b" is refused
  // although it would stay inside, and so are backslashes and empty components such as in "a//b"
  // or "a/".
  const Case cases[] = {
      {"ui/fonts/round.ttf", true},
      {"a", true},
      {"a/./b", true},
      {"..a/b..", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"a/../b", false},
      {"a/..", false},
      {"a\\b", false},
      {"a//b", false},
      {"a/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << '"' << c.path << '"';
}

TEST(WriteFileAtomically, ReplacesWholeAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder / "story.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "first"));
  ASSERT_TRUE(WriteFileAtomically(path, std::string(100000, 'x')));
  EXPECT_EQ(ReadWholeFile(path), std::string(100000, 'x'));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(WriteFileAtomically, FailureKeepsOldFileAndGivesReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempFolder folder;
  const std::string path = folder / "story.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  ::chmod(folder.Path().c_str(), 0500);
  // The old file itself is still writable; what the folder's mode forbids is creating a new file
  // beside it. The write must fail here, not fall back to overwriting in place.
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
  EXPECT_NE(error.find("story.txt"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(path), "old");
}

// A folder in the temporary file's place fails the write for any user, the superuser too.
TEST(WriteFileAtomically, BlockedTemporaryKeepsOldFile) {
  TempFolder folder;
  const std::string path = folder / "story.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  // A directory at that name cannot be opened as a file for writing, so the replacement stops
  // before the old file is touched.
  MakeFolders(path + ".tmp");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
  EXPECT_NE(error.find("story.txt.tmp"), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST(WriteFileAtomically, MissingFolderIsAReasonNotACrash) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder / "no/such/file", "x", &error));
  EXPECT_FALSE(error.empty());
}

TEST(ReadWholeFile, NoneForMissingFileOrFolder) {
  TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
  ASSERT_TRUE(WriteFileAtomically(folder / "empty", ""));
  // An empty file gives an empty string, which callers can tell apart from the nullopt of a
  // missing one.
  EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
}

TEST(FolderFiles, ServesResourcesBelowRootOnly) {
  TempFolder folder;
  MakeFolders(folder / "res/ui/fonts");
  ASSERT_TRUE(WriteFileAtomically(folder / "res/ui/fonts/round.ttf", "font"));
  ASSERT_TRUE(WriteFileAtomically(folder / "res/map.yaml", "map"));
  // This file really exists outside the root, so the refusals below come from the path check and
  // not from absence.
  ASSERT_TRUE(WriteFileAtomically(folder / "secret", "outside"));
  FolderFiles files(folder / "res", {folder / "d", folder / "c"});

  EXPECT_EQ(files.ReadResource("ui/fonts/round.ttf"), "font");
  EXPECT_EQ(files.ReadResource("../secret"), std::nullopt);
  EXPECT_EQ(files.ReadResource(folder / "secret"), std::nullopt);
  EXPECT_FALSE(files.ResourceExists("../secret"));
  // A folder is not a resource, even though it exists below the root.
  EXPECT_FALSE(files.ResourceExists("ui"));
  EXPECT_TRUE(files.ResourceExists("map.yaml"));
  EXPECT_EQ(files.ListResources(""), (std::vector<std::string>{"map.yaml", "ui/fonts/round.ttf"}));
  // Names stay relative to the root, not to the folder listed, so they can be passed straight to
  // ReadResource.
  EXPECT_EQ(files.ListResources("ui"), (std::vector<std::string>{"ui/fonts/round.ttf"}));
  EXPECT_TRUE(files.ListResources("..").empty());
  EXPECT_TRUE(files.ListResources("none").empty());
}

TEST(FolderFiles, MakesUserFoldersWhenAsked) {
  TempFolder folder;
  FolderFiles files(folder.Path(), FindUserFolders(folder / "user"));
  // Building the object creates nothing; the folders appear when DataFolder and CacheFolder are
  // called.
  EXPECT_FALSE(std::filesystem::exists(folder / "user"));
  EXPECT_TRUE(std::filesystem::is_directory(files.DataFolder()));
  EXPECT_TRUE(std::filesystem::is_directory(files.CacheFolder()));
  EXPECT_NE(files.DataFolder(), files.CacheFolder());
  // rfind with position 0 is a prefix test, and the slash keeps a sibling such as "user2" from
  // matching.
  EXPECT_EQ(files.DataFolder().rfind(folder / "user/", 0), 0u);
}

// Sets environment variables for one test and puts them back afterwards.
class Environment {
 public:
  // A null value unsets the variable. The old value is copied because setenv may invalidate what
  // getenv returned, while the name is kept as a bare pointer and must outlive the object.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~Environment() {
    // Undone newest first, so a variable set twice ends at its original: XDG_DATA_HOME goes back
    // to /x/data and then to what it held before the test.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      it->second ? ::setenv(it->first, it->second->c_str(), 1) : ::unsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(FindUserFolders, FollowsXdgThenHome) {
  Environment env;
  env.Set("HOME", "/home/kid");
  env.Set("XDG_DATA_HOME", "/x/data");
  env.Set("XDG_CACHE_HOME", "/x/cache");
  auto xdg = FindUserFolders(std::nullopt);
  EXPECT_EQ(xdg.data, "/x/data/lamplight");
  EXPECT_EQ(xdg.cache, "/x/cache/lamplight");

  env.Set("XDG_DATA_HOME", nullptr);
  // A relative path is ignored as the XDG rules ask, so the cache falls back to HOME just like the
  // unset data folder.
  env.Set("XDG_CACHE_HOME", "relative/is/ignored");
  auto home = FindUserFolders(std::nullopt);
  EXPECT_EQ(home.data, "/home/kid/.local/share/lamplight");
  EXPECT_EQ(home.cache, "/home/kid/.cache/lamplight");
}

}  // namespace
}  // namespace platform
