#pragma once
#include "platform/device.h"
#include "platform/simulated/tester_world.h"

namespace engine {

// Gives the ads manager the device's mediation: on a phone (or a desktop playing one) our
// stand-in, whose adverts end as the script says (or are all watched without one); elsewhere none.
void UseDeviceAdsMediation(const platform::Device& device, const platform::TesterWorld* script = nullptr);

}  // namespace engine
