// A Linux desktop.
#pragma once

#include <chrono>

#include "engine/ports/device.h"
#include "platform/window.h"

namespace tessaryn {

class SdlDevice final : public Device {
 public:
  explicit SdlDevice(const Window& window) : window_(window) {}

  OperatingSystem operating_system() const override { return OperatingSystem::linux_desktop; }
  DeviceKind kind() const override { return DeviceKind::other; }
  Vec2 display_size() const override { return window_.pixel_size(); }
  Tilt tilt() const override { return {}; }
  bool network_connected() const override;
  double date_time() const override;
  std::uint64_t entropy() override;

  void set_caption(std::string_view caption) override;
  void place_window(const Rect& where) override;
  void hide_system_bars() override;
  void keep_screen_awake() override;
  // SDL never reports a tap as a right press.
  void report_taps_plainly() override {}
  void open_address(std::string_view address) override;

 private:
  const Window& window_;
  // The game may ask in every step, which is too often to ask the kernel.
  mutable bool connected_ = false;
  mutable std::chrono::steady_clock::time_point next_network_check_;
};

}  // namespace tessaryn
