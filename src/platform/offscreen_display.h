// The real canvas on a display that is only memory: for screenshots, tests and benchmarks.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/canvas.h"
#include "platform/texture_statistics.h"

namespace tessaryn {

class OffscreenDisplay {
 public:
  explicit OffscreenDisplay(Vec2 size);
  ~OffscreenDisplay();

  Canvas& canvas();
  TextureStatistics statistics() const;

  // These look at the last frame, and so wait until the driver has finished drawing it.
  Colour pixel(int x, int y) const;
  // Throws std::runtime_error if the file cannot be written.
  void save_png(const std::filesystem::path& file) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessaryn
