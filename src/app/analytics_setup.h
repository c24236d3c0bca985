#pragma once
#include "platform/platform.h"

namespace engine {

// Gives the analytics sinks the device's services: on a phone (or a desktop playing one) our
// stand-ins, which write their lines into the user's data folder; elsewhere none.
void UseDeviceAnalytics(platform::Platform& platform);

}  // namespace engine
