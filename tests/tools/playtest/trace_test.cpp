/*
 * Writes traces into memory under a simulated clock and compares them with exact JSON lines. One
 * Trace both records events and answers Seen about recent ones, and BeginLine moves the window
 * that Seen looks back over. The settings test puts TracingSettingsStore in front of a file store
 * and checks which calls leave a line.
 */
#include "trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/file_settings_store.h"
#include "platform/simulated/recording_log_sink.h"
#include "platform/simulated/simulated_clock.h"
#include "platform/temp_folder.h"
#include "tracing_settings_store.h"

namespace engine {
namespace {

// A trace into memory, at 10 frames a second.
class TraceTest : public ::testing::Test {
 protected:
  platform::SimulatedClock clock{10, 0};
  // open_memstream fills in buffer and size, so both must be declared before out. Declared later,
  // their initialisers would run after the call and wipe what it stored. The trace needs out and
  // the clock, so it comes last.
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  Trace trace{out, clock};

  // The stream is closed first, as it may still write to the buffer, which belongs to the caller
  // afterwards. The trace is destroyed after this body and so must not use out in its destructor.
  ~TraceTest() override {
    std::fclose(out);
    std::free(buffer);
  }
  std::string Written() {
    // The stream brings buffer and size up to date only on a flush or close. Without this they
    // could be stale.
    std::fflush(out);
    return std::string(buffer, size);
  }
};

TEST_F(TraceTest, UntilLooksBackToTheStartOfTheLineBefore) {
  trace.Record("scene", "InitScene");
  trace.BeginLine();  // line 1
  EXPECT_TRUE(trace.Seen("scene", "InitScene"));
  // One frame at 10 a second, which gives the next event its time of 0.1.
  clock.WaitForNextFrame();
  trace.Tell("sound", "m-24", "VOICE");
  trace.BeginLine();  // line 2: the boot is now two lines back
  EXPECT_FALSE(trace.Seen("scene", "InitScene"));
  EXPECT_TRUE(trace.Seen("sound", "m-24"));
  // The star stands for any name, but only within its kind, so it does not match vibrate below.
  EXPECT_TRUE(trace.Seen("sound", "*"));
  EXPECT_FALSE(trace.Seen("sound", "m-25"));
  EXPECT_FALSE(trace.Seen("vibrate", "*"));
  EXPECT_EQ(Written(),
            "{\"t\":0,\"kind\":\"scene\",\"name\":\"InitScene\"}\n"
            "{\"t\":0.1,\"kind\":\"sound\",\"name\":\"m-24\",\"group\":\"VOICE\"}\n");
}

TEST_F(TraceTest, ShownIsWrittenOnlyWhenWaitedFor) {
  TraceEvents::SetListener(&trace);
  TraceEvents::Shown("Room/Star");
  TraceEvents::Shown("Room/Moon");
  // The listener is set by a static call and would still point at this trace after the fixture is
  // gone.
  TraceEvents::SetListener(nullptr);
  trace.BeginLine();
  EXPECT_EQ(Written(), "");
  clock.WaitForNextFrame();
  EXPECT_TRUE(trace.Seen("shown", "Room/Moon"));
  EXPECT_TRUE(trace.Seen("shown", "Room/Moon"));  // once written, not again
  // The line carries time 0, when the moon was shown, and not 0.1, when it was asked for. The star
  // was never asked for and leaves nothing.
  EXPECT_EQ(Written(), "{\"t\":0,\"kind\":\"shown\",\"name\":\"Room/Moon\"}\n");
}

TEST_F(TraceTest, SettingsAreTracedWhenTheirValueOrTypeChanges) {
  TempFolder folder;
  platform::RecordingLogSink log;
  platform::FileSettingsStore file(folder.Path() + "/settings.json", log);
  // These first values go straight to the file store, so they are not traced but are there to
  // compare with.
  file.SetInt("Stars", 3);
  file.SetFloat("Volume", 1);
  file.SetString("Name", "Anna");
  TracingSettingsStore store(file, trace);
  store.SetInt("Stars", 3);         // same
  store.SetInt("Stars", 4);         // changed
  store.SetInt("Volume", 1);        // same number, other type
  store.SetFloat("Light", 0.1f);    // new
  store.SetFloat("Light", 0.1f);    // same
  store.SetString("Name", "Anna");  // same
  store.SetString("Name", "");      // changed
  store.SetInt("Zero", 0);          // new, and equal to a missing key's fall-back
  store.DeleteKey("Zero");
  store.DeleteKey("Zero");  // nothing left to delete
  // Read from the file store itself, to show that the tracing store passes its writes on.
  EXPECT_EQ(file.GetInt("Stars"), 4);
  EXPECT_EQ(Written(),
            "{\"t\":0,\"kind\":\"setting\",\"name\":\"Stars\",\"value\":4}\n"
            "{\"t\":0,\"kind\":\"setting\",\"name\":\"Volume\",\"value\":1}\n"
            "{\"t\":0,\"kind\":\"setting\",\"name\":\"Light\",\"value\":0.1}\n"
            "{\"t\":0,\"kind\":\"setting\",\"name\":\"Name\",\"value\":\"\"}\n"
            "{\"t\":0,\"kind\":\"setting\",\"name\":\"Zero\",\"value\":0}\n"
            "{\"t\":0,\"kind\":\"setting\",\"name\":\"Zero\",\"value\":null}\n");
}

}  // namespace
}  // namespace engine
