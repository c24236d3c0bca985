#include "framework/services/orientation_monitor.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// A device that turns freely, or one locked to landscape as the stepped platform is.
class TurningDevice : public platform::SimulatedDevice {
 public:
  bool free = true;
  bool AutoRotation(platform::Orientation o) const override {
    return free || platform::SimulatedDevice::AutoRotation(o);
  }
};

class TurningPlatform : public platform::SimulatedPlatform {
 public:
  using SimulatedPlatform::SimulatedPlatform;
  TurningDevice& GetDevice() override { return device_; }
  TurningDevice device_;
};

struct Turns : Tracked {
  int heard = 0;
  void Heard() { ++heard; }
};

struct OrientationMonitorTest : ::testing::Test {
  TempFolder folder;
  TurningPlatform platform{Options()};
  Engine engine{platform};
  Turns turns;
  platform::SimulatedPlatform::Options Options() {
    platform::SimulatedPlatform::Options o;
    o.data_folder = folder.Path();
    return o;
  }
  void Turn(platform::Orientation o) {
    platform.device_.GetFacts().orientation = o;
    engine.Frame();
  }
};

TEST_F(OrientationMonitorTest, ALockedDeviceIgnoresSubscribers) {
  platform.device_.free = false;
  OrientationMonitor::AddOnOrientationChanged(&turns, &Turns::Heard);
  EXPECT_EQ(OrientationMonitor::Agent(), nullptr);
  Turn(platform::Orientation::Portrait);
  EXPECT_EQ(turns.heard, 0);
}

TEST_F(OrientationMonitorTest, TurnsAreToldOnlyWhileSomeoneListensAndComparedWithTheLastSeen) {
  EXPECT_TRUE(OrientationMonitor::IsLandscape());  // made by the question, with what it saw then
  OrientationMonitor::AddOnOrientationChanged(&turns, &Turns::Heard);
  Turn(platform::Orientation::LandscapeRight);  // still landscape
  Turn(platform::Orientation::Portrait);
  EXPECT_EQ(turns.heard, 1);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());

  OrientationMonitor::RemoveOnOrientationChanged(&turns, &Turns::Heard);
  EXPECT_FALSE(OrientationMonitor::Agent()->Enabled());
  Turn(platform::Orientation::LandscapeLeft);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());  // nobody looked

  OrientationMonitor::AddOnOrientationChanged(&turns, &Turns::Heard);
  Turn(platform::Orientation::LandscapeLeft);
  EXPECT_EQ(turns.heard, 2);
  EXPECT_TRUE(OrientationMonitor::IsLandscape());
}

}  // namespace
}  // namespace engine
