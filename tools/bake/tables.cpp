#include "bake/tables.h"

#include <sstream>

#include "bake/values.h"

namespace tessaryn::bake {
namespace {

constexpr auto notice = "// Written by tools/bake from assets/. Do not edit.\n";

std::string in_namespace(const std::string& code) {
  return "\nnamespace tessaryn {\n\n" + code + "\n}  // namespace tessaryn\n";
}

std::string header(const std::string& declarations) {
  return notice + std::string("#pragma once\n\n#include \"engine/assets.h\"\n") + in_namespace(declarations);
}

std::string braced(const std::vector<double>& numbers) {
  std::string text = "{";
  for (double number : numbers) text += number_text(number) + ",";
  return text + "}";
}

std::string braced(const Rect& rect) {
  return braced(std::vector{rect.left, rect.top, rect.right, rect.bottom});
}

// Returns the expression that names the shape.
std::string define_shape(const SpriteSource& sprite, std::ostream& code) {
  if (sprite.shape.empty()) return "{}";
  std::string polygons;
  for (std::size_t i = 0; i < sprite.shape.size(); ++i) {
    const std::string name = "corners_" + std::to_string(i) + "_of_" + sprite.name;
    code << "constexpr Vec2 " << name << "[] = {";
    for (Vec2 corner : sprite.shape[i]) code << braced(std::vector{corner.x, corner.y}) << ",";
    code << "};\n";
    polygons += name + ",";
  }
  code << "constexpr Polygon shape_of_" << sprite.name << "[] = {" << polygons << "};\n";
  return "shape_of_" + sprite.name;
}

// These two write definitions to `code` and return the declarations.
std::string define_set(const std::string& set, const std::vector<SpriteSource>& sprites, std::ostream& code) {
  std::string declarations, members;
  for (const SpriteSource& sprite : sprites) {
    const std::string shape = define_shape(sprite, code);
    code << "constinit const Sprite " << sprite.name << "{\"" << sprite.name << "\", "
         << braced(sprite.bounds) << ", " << sprite.frames << ", " << braced(sprite.box) << ", " << shape
         << "};\n";
    declarations += "extern const Sprite " + sprite.name + ";\n";
    members += "&" + sprite.name + ",";
  }
  code << "constexpr const Sprite* members_of_" << set << "[] = {" << members << "};\n"
       << "constinit const SpriteSet " << set << "_sprites{members_of_" << set << "};\n\n";
  return declarations + "\nextern const SpriteSet " + set + "_sprites;\n";
}

std::string define_fonts(const std::vector<FontSource>& fonts, std::ostream& code) {
  std::string declarations, members;
  for (const FontSource& font : fonts) {
    code << "constinit const Font " << font.name << "{\"" << font.name << "\", "
         << number_text(font.line_height) << ", " << braced(font.advances) << "};\n";
    declarations += "extern const Font " + font.name + ";\n";
    members += "&" + font.name + ",";
  }
  code << "constexpr const Font* every_font[] = {" << members << "};\n"
       << "constinit const std::span<const Font* const> all_fonts{every_font};\n";
  return declarations + "\nextern const std::span<const Font* const> all_fonts;\n";
}

}  // namespace

void write_tables(const Sources& sources, const Path& folder) {
  std::ostringstream code;
  std::string includes = "#include \"assets/fonts.h\"\n";
  for (const auto& [set, sprites] : sources.sets) {
    write_file(folder / "sprites" / (set + ".h"), header(define_set(set, sprites, code)));
    includes += "#include \"assets/sprites/" + set + ".h\"\n";
  }
  write_file(folder / "fonts.h", header(define_fonts(sources.fonts, code)));
  write_file(folder / "pictures.cpp", notice + includes + in_namespace(code.str()));

  for (const Path& file : files_in(folder / "sprites", ".h")) {
    if (!sources.sets.contains(file.stem())) remove(file);
  }
}

}  // namespace tessaryn::bake
