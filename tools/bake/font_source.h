// A font's description, and its glyphs as pictures.
#pragma once

#include "bake/picture.h"
#include "platform/atlas.h"

namespace tessaryn::bake {

class FontSource {
 public:
  explicit FontSource(const Path& file);

  // Everything that the pictures depend on.
  std::string content() const;
  Atlas bake() const;

  std::string name;
  double line_height = 0;
  std::vector<double> advances;  // of the printable ASCII characters

 private:
  void choose_face(cairo_t* pen) const;
  Picture draw(char character, const Rect& bounds, double scale) const;
  AtlasLevel bake_level(double scale) const;

  std::string family_;
  bool bold_ = false;
  double size_ = 0;
  double outline_ = 0;
  double baseline_ = 0;
};

}  // namespace tessaryn::bake
