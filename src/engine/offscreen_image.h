// A picture that is drawn into and then drawn, which cuts off whatever falls outside it.
#pragma once

#include "engine/ports/canvas.h"

namespace tessaryn {

class OffscreenImage {
 public:
  OffscreenImage(Canvas& canvas, Vec2 size) : canvas_(canvas), size_(size), id_(canvas.create_image(size)) {}
  OffscreenImage(const OffscreenImage&) = delete;
  OffscreenImage& operator=(const OffscreenImage&) = delete;
  ~OffscreenImage() { canvas_.free_image(id_); }

  Vec2 size() const { return size_; }
  ImageId id() const { return id_; }

 private:
  Canvas& canvas_;
  Vec2 size_;
  ImageId id_;
};

}  // namespace tessaryn
