#pragma once
#include "framework/panels/service_message.h"
#include "framework/panels/warning_panel.h"

namespace engine::Linker {

// The panels as scenes and templates place them; every default and behaviour is the base's.
class WarningPanel final : public engine::WarningPanel {};
class ServiceMessage final : public engine::ServiceMessage {};

}  // namespace engine::Linker
