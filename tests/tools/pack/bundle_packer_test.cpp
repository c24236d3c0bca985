/*
 * Packs a small folder and a list of hashes, then reads the results back through the engine's
 * AssetBundle and BundleManifest, which holds writer and reader to one format. Packing must be
 * repeatable, and a missing folder must give a reason.
 */
#include "bundle_packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/bundles/asset_bundle.h"
#include "content/bundles/bundle_manifest.h"
#include "platform/temp_folder.h"

namespace {

TEST(BundlePacker, AFolderRoundTripsAndEqualFilesGiveEqualBundles) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "Russian");
  // The unnamed streams close at the end of their statements, so both files are complete before
  // the folder is read.
  std::ofstream(folder / "Russian/m-1.opus") << "first";
  std::ofstream(folder / "notes.txt") << "second";
  auto entries = pack::ReadFolder(folder.Path());
  ASSERT_TRUE(entries);
  const std::string once = *pack::MakeBundle(*entries);
  // The folder is read anew, as a directory listing promises no order and the bundle must not
  // depend on it.
  const std::string again = *pack::MakeBundle(*pack::ReadFolder(folder.Path()));
  EXPECT_EQ(once, again);
  EXPECT_EQ(pack::HashOf(once), pack::HashOf(again));
  EXPECT_EQ(pack::HashOf(once).size(), 32u);

  auto bundle = engine::AssetBundle::Open("b", once);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"Russian/m-1.opus", "notes.txt"}));
  // The bare file name, without folder or extension, is enough to find the asset.
  EXPECT_EQ(bundle->LoadAsset("m-1"), "first");
}

TEST(BundlePacker, TheManifestListsEveryBundleWithItsHash) {
  const std::string hash = pack::HashOf("x");
  auto manifest =
      engine::BundleManifest::Parse(pack::ManifestJson({{"russian.locale", hash}, {"b.locale", hash}}));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"russian.locale", "b.locale"}));
  EXPECT_EQ(manifest->GetAssetBundleHash("russian.locale").ToHex(), hash);
}

TEST(BundlePacker, AMissingFolderIsAnError) {
  std::string why;
  EXPECT_FALSE(pack::ReadFolder("/nonexistent/folder", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
