/*
 * Sets the shake multiplier once, at creation: 1.7 on an iOS phone, 1.5 on an Android phone;
 * anything else keeps the default of 1.
 */
#include "shell/view_port.h"

namespace tessaryn {

bool is_phone(const Device& device) {
  switch (device.operating_system()) {
    case OperatingSystem::ios:
      // Two device kinds count as tablets here, so both are ruled out.
      return device.kind() != DeviceKind::tablet && device.kind() != DeviceKind::sharp_tablet;
    case OperatingSystem::android: return device.kind() != DeviceKind::tablet;
    default: return false;
  }
}

void o_view_port::on_create() {
  persistent = true;
  const Device& device = world().ports.device;
  if (is_phone(device)) value = device.operating_system() == OperatingSystem::ios ? 1.7 : 1.5;
}

}  // namespace tessaryn
