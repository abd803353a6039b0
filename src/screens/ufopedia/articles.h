// What the UFO-pedia has to say of each kind, in the order in which the player meets them.
#pragma once

#include "engine/assets.h"
#include "shell/alien_kind.h"

namespace tessaryn {

struct Article {
  AlienKind kind;
  const Sprite& portrait;
  std::string_view alien_description;  // up to six lines of 34 characters
  const Sprite* overlay = nullptr;
};

extern const std::array<Article, total_aliens> articles;

// For a kind that has not been met.
inline constexpr std::string_view unknown_name = "???";
inline constexpr std::string_view unknown_description =
    "You haven't set your eyes on this#"
    "alien form yet. What might it be?";

}  // namespace tessaryn
