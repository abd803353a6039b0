// A sprite's SVG: what its root says about it, and its frames as pictures.
#pragma once

#include <pugixml.hpp>

#include "bake/kit.h"
#include "bake/picture.h"
#include "platform/atlas.h"

namespace tessaryn::bake {

class SpriteSource {
 public:
  explicit SpriteSource(const Path& file);

  // Needed before drawing, not for the measures.
  void borrow_from(const Kit& kit);
  // Everything that the pictures depend on.
  std::string content() const;

  Picture draw(int frame, double pixels_per_unit) const;
  Atlas bake() const;

  Path file;
  std::string name;
  std::string set;
  Rect bounds;
  int frames = 1;
  Rect box;
  std::vector<std::vector<Vec2>> shape;

 private:
  void read_root();
  void read_collision();

  pugi::xml_document document_;
  bool once_ = false;
  bool backdrop_ = false;
  double density_ = 1;
  int alpha_cutoff_ = 0;
};

}  // namespace tessaryn::bake
