// The machine that the game runs on: its display, its window and its operating system.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/geometry.h"

namespace tessaryn {

enum class OperatingSystem { linux_desktop, windows, macos, ios, android };

// Phones and tablets, from the oldest to the newest; a desktop is `other`.
enum class DeviceKind { phone, sharp_phone, tablet, sharp_tablet, tall_phone, other };

// The pull of gravity along the device's axes, each from -1 to 1.
struct Tilt {
  double x = 0;
  double y = 0;
  double z = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual OperatingSystem operating_system() const = 0;
  virtual DeviceKind kind() const = 0;
  virtual Vec2 display_size() const = 0;
  virtual Tilt tilt() const = 0;
  virtual bool network_connected() const = 0;
  // Days since the last day but one of 1899, with the time of day as the fraction.
  virtual double date_time() const = 0;
  // A fresh seed for the game's dice.
  virtual std::uint64_t entropy() = 0;

  virtual void set_caption(std::string_view caption) = 0;
  virtual void place_window(const Rect& where) = 0;
  virtual void hide_system_bars() = 0;
  virtual void keep_screen_awake() = 0;
  // Touch screens can report a double tap or a long one as a right press.
  virtual void report_taps_plainly() = 0;
  // Opens an http or https address in the player's browser, and ignores any other.
  virtual void open_address(std::string_view address) = 0;
};

}  // namespace tessaryn
