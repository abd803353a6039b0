// Whether a device is strong enough for the full effects. The game shows them on every device.
#pragma once

#include "engine/ports/device.h"

namespace tessaryn {

inline bool sc_get_device_strength(const Device& device) {
  if (device.operating_system() != OperatingSystem::ios) return true;
  const DeviceKind kind = device.kind();
  return kind == DeviceKind::sharp_phone || kind == DeviceKind::sharp_tablet ||
         kind == DeviceKind::tall_phone;
}

}  // namespace tessaryn
