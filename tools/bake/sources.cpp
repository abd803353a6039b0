/*
 * Loads the sprites, then the fonts, and stops at the first name that cannot be used. Sprites are
 * grouped by the folder they lie in.
 */
#include "bake/sources.h"

namespace tessaryn::bake {
namespace {

void require_identifier(const std::string& name, const Path& file) {
  constexpr auto letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
  if (name.find_first_not_of(letters) != name.npos)
    throw FileError(file, "'" + name + "' is no name for C++");
}

}  // namespace

Sources::Sources() {
  std::map<std::string, Path> names;
  // One map serves sprites of all sets and fonts alike, because write_tables defines them all in
  // one namespace, where two of a name would clash.
  const auto claim_name = [&](const Path& file) {
    require_identifier(file.stem(), file);
    const auto [owner, is_new] = names.try_emplace(file.stem(), file);
    if (!is_new) throw FileError(file, "has the same name as " + owner->second.string());
  };
  for (const Path& file : files_in("assets/sprites", ".svg")) {
    claim_name(file);
    SpriteSource sprite(file);
    require_identifier(sprite.set, file);
    sets[sprite.set].push_back(std::move(sprite));
  }
  for (const Path& file : files_in("assets/fonts", ".xml")) {
    claim_name(file);
    fonts.emplace_back(file);
  }
}

}  // namespace tessaryn::bake
