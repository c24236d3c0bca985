/*
 * Reads small YAML models, mostly from inline text, and checks the resulting parts by probing
 * their distance fields, which are negative inside a shape and positive outside. Sizes and
 * positions are chosen so that the expected distances can be worked out by hand. Faulty models
 * must throw a ModelError whose text names the file and line. The tests for includes and versions
 * write real files, because those features find one file from another.
 */
#include "bake/model_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace bake {
namespace {

// A unit ball of each part holds how many shapes it got; distance inside tells where they sit.
constexpr const char* kTemplateModel = R"(
define:
  bead:
    params: {size: 0.1, x: 0}
    shapes:
      - ellipsoid: {radii: $size}
        at: [$x, 0, 0]
parts:
  - colour: teal
    shapes:
      - use: bead
        with: {size: 0.2}
      - use: bead
        with: {x: 1}
)";

// Both beads land in one field, and a probe reads the nearer surface. At the origin the first bead
// gives -0.2 while the second, centred at x = 1 with radius 0.1, is still 0.9 away; at x = 1 the
// second gives -0.1.
TEST(ModelReader, TemplateTakesValuesAndKeepsDefaults) {
  const Model model = ReadModelText(kTemplateModel, "beads.yaml");
  ASSERT_EQ(model.parts.size(), 1u);
  const Field& field = model.parts[0].field;
  EXPECT_NEAR(field.Distance({0, 0, 0}), -0.2f, 1e-4f) << "size given";
  EXPECT_NEAR(field.Distance({1, 0, 0}), -0.1f, 1e-4f) << "size from the default, x given";
}

// Counts shapes by probing the field along x at each expected centre.
int BeadsAlongX(const Field& field, float from, float step, int probes) {
  int count = 0;
  // This counts probes that lie inside a shape, so it equals the number of shapes only when each
  // one holds a single probe. With balls of 0.05 and a step of 0.1, a probe at 0.6 is 0.05 clear
  // of the balls at 0.5 and 0.7. Rounding in the step is far smaller than the radius.
  for (int i = 0; i < probes; ++i) count += field.Distance({from + step * float(i), 0, 0}) < 0;
  return count;
}

TEST(ModelReader, MirrorAndRepeatMakeTheirCopies) {
  const Model model = ReadModelText(R"(
parts:
  - colour: coral
    shapes:
      - ellipsoid: {radii: 0.05}
        at: [0.5, 0, 0]
        repeat: {count: 3, offset: [0.2, 0, 0]}
        mirror: x
  - colour: blue
    shapes:
      - ellipsoid: {radii: 0.05}
        at: [1, 0, 0]
        repeat: {count: 4, turn: [0, 90, 0]}
)",
                                    "copies.yaml");
  // Copies at +-0.5, +-0.7, +-0.9 and nothing at the centre.
  EXPECT_EQ(BeadsAlongX(model.parts[0].field, -0.9f, 0.1f, 19), 6);
  // Four copies turned by 0, 90, 180 and 270 degrees about y fall on both ends of the x and z
  // axes, so the check holds whichever way a positive turn goes.
  const Field& ring = model.parts[1].field;
  for (const glm::vec3 p : {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1)})
    EXPECT_LT(ring.Distance(p), 0) << p.x << " " << p.z;
}

// The small ball reads -0.01 at its own centre, so the bound of -0.009 lets it sit no more than
// 0.001 from the expected point.
TEST(ModelReader, StickPlacesOnTheFrontSurface) {
  const Model model = ReadModelText(R"(
parts:
  - name: face
    colour: cream
    shapes:
      - ellipsoid: {radii: 0.5}
  - colour: ink
    shapes:
      - ellipsoid: {radii: 0.01}
        stick: {part: face, x: 0.3, y: 0}
)",
                                    "face.yaml");
  // The front is -z; on a ball of 0.5 at x = 0.3 the surface is at z = -0.4.
  EXPECT_LT(model.parts[1].field.Distance({0.3f, 0, -0.4f}), -0.009f);
}

// A shell 2 mm thick on a muzzle of two blended balls, the whole face at half size, and a copy of
// the shell pushed 0.1 forward by its part's own frame.
TEST(ModelReader, SkinFollowsAnEarlierPartAsItLies) {
  // The parts nested in the scaled group come out flat in model.parts, in the order written:
  // muzzle, shell, moved. The large boxes only give the skins something to trim: intersecting with
  // the grown skin and cutting the shrunk one leaves a thin layer around the muzzle's surface.
  const Model model = ReadModelText(R"(
parts:
  - scale: 0.5
    parts:
      - name: muzzle
        colour: cream
        shapes:
          - ellipsoid: {radii: 0.4}
            at: [-0.3, 0, 0]
          - ellipsoid: {radii: 0.4}
            at: [0.3, 0, 0]
            blend: 0.2
      - name: shell
        colour: ink
        shapes:
          - box: {half: 2}
          - skin: {part: muzzle, grow: 0.001}
            op: intersect
          - skin: {part: muzzle, grow: -0.001}
            op: cut
      - name: moved
        colour: ink
        at: [0, 0, -0.1]
        shapes:
          - box: {half: 2}
          - skin: {part: muzzle, grow: 0.001}
            op: intersect
)",
                                    "skin.yaml");
  const Field& muzzle = model.parts[0].field;
  const Field& shell = model.parts[1].field;
  // On the muzzle's surface, the blended waist included, and only there.
  for (const glm::vec3 dir : {glm::vec3(0, 0, -1), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)}) {
    // Walks outward from the origin, which lies inside both balls, until it leaves the muzzle. The
    // step of 0.0002 overshoots the surface by less than the shell's half thickness, 0.001 halved
    // to 0.0005, so the point found is still within the shell. A coarser step could jump past it.
    float t = 0;
    while (muzzle.Distance(dir * t) < 0) t += 0.0002f;
    EXPECT_LT(shell.Distance(dir * t), 0) << dir.x << dir.y << dir.z;
    EXPECT_GT(shell.Distance(dir * (t - 0.004f)), 0) << "inside the muzzle";
    EXPECT_GT(shell.Distance(dir * (t + 0.004f)), 0) << "outside the muzzle";
  }
  // Moved by its own 0.1, halved by the face's scale: not scaled a second time.
  const Field& moved = model.parts[2].field;
  float front = 0;
  while (muzzle.Distance({0, 0, -front}) < 0) front += 0.0002f;
  // The moved skin should end about 0.0005 beyond front + 0.05. These two probes, at front +
  // 0.0495 and front + 0.052, bracket that edge: a shift halved twice, to 0.025, would fail the
  // first, and an unscaled shift of 0.1 would fail the second.
  EXPECT_LT(moved.Distance({0, 0, -front - 0.05f + 0.0005f}), 0);
  EXPECT_GT(moved.Distance({0, 0, -front - 0.05f - 0.002f}), 0);
}

TEST(ModelReader, ScatterRepeatsForOneSeed) {
  constexpr const char* kText = R"(
parts:
  - colour: green
    shapes:
      - ellipsoid: {radii: 0.02}
        scatter: {count: 5, seed: 7, within: 1}
)";
  // The two reads use different file names and the distances are compared exactly, so the
  // placement may depend neither on the name nor on state carried over from an earlier read.
  const Model a = ReadModelText(kText, "a.yaml"), b = ReadModelText(kText, "b.yaml");
  for (const glm::vec3 p : {glm::vec3(0.1f, 0.2f, 0.3f), glm::vec3(-0.5f, 0.4f, 0)})
    EXPECT_EQ(a.parts[0].field.Distance(p), b.parts[0].field.Distance(p));
}

struct ErrorCase {
  const char* name;
  const char* text;
  const char* message;  // what the error must contain, with its line
};

TEST(ModelReader, ErrorsNameFileAndLine) {
  const ErrorCase cases[] = {
      {"unknown shape", "parts:\n  - colour: teal\n    shapes:\n      - sphere: {radii: 1}\n",
       "bad.yaml:4: unknown shape 'sphere'"},
      {"unknown key", "parts:\n  - colour: teal\n    colr: red\n    shapes: []\n",
       "bad.yaml:3: unknown key 'colr'"},
      {"unknown template", "parts:\n  - colour: teal\n    shapes:\n      - use: button\n",
       "bad.yaml:4: unknown template 'button'"},
      {"unknown template parameter",
       "define:\n  b:\n    params: {r: 1}\n    shapes: [{ellipsoid: {radii: $r}}]\nparts:\n  - colour: "
       "teal\n    shapes:\n"
       "      - use: b\n        with: {radius: 2}\n",
       "bad.yaml:9: template has no parameter 'radius'"},
      {"wrong number", "parts:\n  - colour: teal\n    shapes:\n      - ellipsoid: {radii: big}\n",
       "bad.yaml:4: expected a number"},
      {"wrong colour", "parts:\n  - colour: sunset\n    shapes: []\n", "bad.yaml:2: 'sunset' is neither"},
      {"cell out of range", "parts:\n  - colour: teal\n    cell: 0.0001\n    shapes: []\n",
       "bad.yaml:3: 0.0001 is outside"},
      {"negative size", "parts:\n  - colour: teal\n    shapes:\n      - box: {half: [1, -1, 1]}\n",
       "bad.yaml:4: sizes must be above zero"},
      {"stick misses",
       "parts:\n  - name: a\n    colour: teal\n    shapes: [{ellipsoid: {radii: 0.1}}]\n"
       "  - colour: ink\n    shapes:\n      - ellipsoid: {radii: 0.1}\n        stick: {part: a, x: 2, y: "
       "0}\n",
       "bad.yaml:8: stick at 2, 0 misses part 'a'"},
      {"skin of a later part",
       "parts:\n  - colour: ink\n    shapes:\n      - skin: {part: face}\n  - name: face\n    colour: teal\n"
       "    shapes: [{ellipsoid: {radii: 0.1}}]\n",
       "bad.yaml:4: skin names no earlier part 'face'"},
      {"broken yaml", "parts:\n  - colour: [teal\n", "bad.yaml:3:"},
  };
  for (const ErrorCase& c : cases) {
    try {
      // Just the throw matters here, so the model is dropped. An exception of another type would
      // escape the catch and fail the test, so the YAML parser's own errors have to arrive as
      // ModelError too.
      ReadModelText(c.text, "bad.yaml");
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ModelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(ModelReader, ErrorInsideAnIncludedTemplateNamesThatFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("bake_include_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "kit.yaml") << "define:\n  knob:\n    shapes:\n      - cone: {radius: 1}\n";
  std::ofstream(dir / "door.yaml")
      << "include: [kit.yaml]\nparts:\n  - colour: teal\n    shapes: [{use: knob}]\n";
  try {
    ReadModelFile((dir / "door.yaml").string());
    ADD_FAILURE() << "no error";
  } catch (const ModelError& e) {
    EXPECT_NE(std::string(e.what()).find("kit.yaml:4: unknown shape 'cone'"), std::string::npos) << e.what();
  }
  // The includes can be listed even though reading this model fails; the count covers kit.yaml and
  // not door.yaml itself.
  EXPECT_EQ(ModelIncludes((dir / "door.yaml").string()).size(), 1u);
  std::filesystem::remove_all(dir);
}

TEST(ModelReader, AVersionIsTheSameModelWithOtherSettings) {
  const auto dir = std::filesystem::temp_directory_path() / "bake_version_test";
  std::filesystem::create_directories(dir / "far");
  std::ofstream(dir / "kit.yaml") << "define:\n  knob:\n    shapes: [{ellipsoid: {radii: 0.1}}]\n";
  std::ofstream(dir / "door.yaml")
      << "include: [kit.yaml]\ntolerance: 0.001\nocclusion: 0.1\nparts:\n"
         "  - {colour: teal, shapes: [{use: knob}]}\n  - {colour: mint, shapes: [{use: knob}]}\n";
  // This version changes one setting. Its parts and occlusion must come from ../door.yaml, whose
  // own include has to be looked up beside that file, as far/ holds no kit.yaml.
  std::ofstream(dir / "far" / "door.yaml") << "version_of: ../door.yaml\ntolerance: 0.004\n";
  // A version may not bring parts of its own, and even an empty list is refused.
  std::ofstream(dir / "far" / "bad.yaml") << "version_of: ../door.yaml\nparts: []\n";
  const Model near = ReadModelFile((dir / "door.yaml").string());
  const Model far = ReadModelFile((dir / "far" / "door.yaml").string());
  EXPECT_EQ(far.parts.size(), near.parts.size());
  // The version's 0.004 replaces the 0.001 of the model it is based on, while the occlusion it
  // leaves out stays at 0.1.
  EXPECT_FLOAT_EQ(far.tolerance, 0.004f);
  EXPECT_FLOAT_EQ(far.occlusion_radius, near.occlusion_radius);
  // A change to the model or what it includes bakes its versions again.
  EXPECT_EQ(ModelIncludes((dir / "far" / "door.yaml").string()).size(), 2u);
  EXPECT_THROW(ReadModelFile((dir / "far" / "bad.yaml").string()), ModelError);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bake
