/*
 * Bakes a small folder of models in a temporary directory and checks which ones are baked, skipped
 * or reported. The fixture writes two models and one template before each test, and Run bakes src
 * into out. Runs within one test share that output, so the order of edits and runs decides the
 * expected counts.
 */
#include "bake/batch.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/render/mesh_file.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("bake_batch_" + std::to_string(getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Output left by a run that never reached TearDown could pass for unchanged models, so the
    // folder starts empty.
    fs::remove_all(root_);
    fs::create_directories(root_ / "src/props");
    fs::create_directories(root_ / "src/templates");
    Write("templates/bead.yaml",
          "define:\n  bead:\n    params: {r: 0.1}\n    shapes: [{ellipsoid: {radii: $r}}]\n");
    Write("props/ball.yaml",
          "include: [../templates/bead.yaml]\nparts:\n  - colour: teal\n    shapes: [{use: bead}]\n");
    Write("props/cube.yaml", "parts:\n  - colour: coral\n    shapes: [{box: {half: 0.1, round: 0.02}}]\n");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next Run. It makes no folders: SetUp has to create them first.
    std::ofstream(root_ / "src" / name) << text;
  }
  BatchReport Run() { return BakeFolder((root_ / "src").string(), (root_ / "out").string(), 2); }

  fs::path root_;
};

TEST_F(BatchTest, BakesEveryModelThenSkipsUnchangedOnes) {
  const BatchReport first = Run();
  EXPECT_TRUE(first.errors.empty());
  EXPECT_EQ(first.baked, 2) << "the templates folder holds no models";
  engine::MeshData ball;
  ASSERT_TRUE(engine::MeshFile::Load((root_ / "out/props/ball.lmesh").string(), ball));
  EXPECT_GT(ball.TriangleCount(), 100u);

  const BatchReport again = Run();
  EXPECT_EQ(again.baked, 0);
  EXPECT_EQ(again.unchanged, 2);

  // A change to an included template rebakes only the model that includes it.
  Write("templates/bead.yaml",
        "define:\n  bead:\n    params: {r: 0.2}\n    shapes: [{ellipsoid: {radii: $r}}]\n");
  const BatchReport changed = Run();
  EXPECT_EQ(changed.baked, 1);
  EXPECT_EQ(changed.unchanged, 1);

  // A lost output is baked again.
  fs::remove(root_ / "out/props/cube.lmesh");
  EXPECT_EQ(Run().baked, 1);
}

TEST_F(BatchTest, AFaultyModelIsReportedAndTheRestStillBake) {
  Write("props/broken.yaml", "parts:\n  - colour: teal\n    shapes: [{cone: {}}]\n");
  const BatchReport report = Run();
  EXPECT_EQ(report.baked, 2);
  // Stops the test on a wrong count, since errors[0] below would read past the end of an empty
  // list.
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("broken.yaml:3: unknown shape 'cone'"), std::string::npos)
      << report.errors[0];
  EXPECT_FALSE(fs::exists(root_ / "out/props/broken.lmesh"));
}

}  // namespace
}  // namespace bake
