// The paints, filters and parts that all sprites share.
#pragma once

#include <pugixml.hpp>

#include <list>
#include <map>

#include "bake/files.h"

namespace tessaryn::bake {

class Kit {
 public:
  explicit Kit(const Path& folder);

  // Copies into a sprite whatever it names and does not define, and whatever that names in turn.
  void complete(pugi::xml_node svg) const;

 private:
  struct Part {
    pugi::xml_node element;
    Path file;
  };

  std::list<pugi::xml_document> documents_;
  std::map<std::string, Part> parts_;
};

}  // namespace tessaryn::bake
