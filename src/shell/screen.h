// The screens of the game. Each has one room for every screen-shape class.
#pragma once

#include <string_view>

#include "shell/layout.h"

namespace tessaryn {

// In the room order.
enum class Screen {
  init,
  logo,
  main_menu,
  story1,
  story2,
  prelevel,
  level,
  ufopedia,
  bonus_offer,
  gift,
  soon,
  plain_prelevel,  // these two lie only on the way back from the coming-soon screen
  plain_level,
  screenshot,
  loading,
};
inline constexpr int total_screens = static_cast<int>(Screen::loading) + 1;

std::string_view room_name(Screen screen, ScreenShape shape);

}  // namespace tessaryn
