/*
 * Feeds a TouchRecorder events and scene changes at chosen times and compares the whole file with
 * the expected JSON lines. Touch and key lines count their time from the latest scene change,
 * while scene lines keep the time of the run, so a reader has to take the lines in order.
 */
#include "touch_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/temp_folder.h"

namespace engine {
namespace {

using Type = platform::InputEvent::Type;

platform::InputEvent Event(Type type, float x = 0, float y = 0, int pointer = 0,
                           platform::Key key = platform::Key::None) {
  platform::InputEvent e;
  e.type = type;
  e.x = x, e.y = y;
  e.pointer = pointer;
  e.key = key;
  return e;
}

// A file that cannot be opened gives an empty string, so it shows up as a failed comparison.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run's fingers and back key, each timed from the scene change before it; what a replay on a
// real screen cannot play (a pause, typed text, other keys) stays out.
TEST(TouchRecorderTest, WritesTheMovesTimedFromTheSceneBefore) {
  TempFolder folder;
  const std::string path = folder.Path() + "/touches";
  {
    // The inner block ends the recorder's life before the file is read, so the comparison does not
    // depend on when it flushes.
    TouchRecorder recorder(path);
    ASSERT_TRUE(recorder.IsOpen());
    recorder.Input(Event(Type::PointerDown, 1, 2), 0.2);  // before any scene: timed from the start
    recorder.SceneBecameActive("MainMenu", 0.5833333);
    // 1.6 - 0.5833333 = 1.0166667, which is written with three decimals as 1.017.
    recorder.Input(Event(Type::PointerDown, 770, 314), 1.6);
    recorder.Input(Event(Type::PointerMove, 771.5f, 315, 1), 1.65);
    recorder.Input(Event(Type::PointerUp, 772, 316), 1.7);
    recorder.Input(Event(Type::Minimised), 2);
    recorder.Input(Event(Type::KeyDown, 0, 0, 0, platform::Key::Enter), 2);
    recorder.SceneBecameActive("SceneLocations", 3);
    // The count starts again with the second scene: 3.25 - 3 = 0.25.
    recorder.Input(Event(Type::KeyDown, 0, 0, 0, platform::Key::Back), 3.25);
    recorder.Input(Event(Type::KeyUp, 0, 0, 0, platform::Key::Back), 3.3);
  }
  EXPECT_EQ(Read(path),
            "{\"kind\":\"touch\",\"name\":\"down\",\"t\":0.2,\"x\":1.0,\"y\":2.0,\"pointer\":0}\n"
            "{\"kind\":\"scene\",\"name\":\"MainMenu\",\"t\":0.583}\n"
            "{\"kind\":\"touch\",\"name\":\"down\",\"t\":1.017,\"x\":770.0,\"y\":314.0,\"pointer\":0}\n"
            "{\"kind\":\"touch\",\"name\":\"move\",\"t\":1.067,\"x\":771.5,\"y\":315.0,\"pointer\":1}\n"
            "{\"kind\":\"touch\",\"name\":\"up\",\"t\":1.117,\"x\":772.0,\"y\":316.0,\"pointer\":0}\n"
            "{\"kind\":\"scene\",\"name\":\"SceneLocations\",\"t\":3.0}\n"
            "{\"kind\":\"key\",\"name\":\"back down\",\"t\":0.25}\n"
            "{\"kind\":\"key\",\"name\":\"back up\",\"t\":0.3}\n");
}

TEST(TouchRecorderTest, AFileThatCannotBeWrittenIsTold) {
  TempFolder folder;
  // The recorder must not create the missing folder, and it tells of the failure through IsOpen,
  // not by throwing.
  EXPECT_FALSE(TouchRecorder(folder.Path() + "/no such folder/touches").IsOpen());
}

}  // namespace
}  // namespace engine
