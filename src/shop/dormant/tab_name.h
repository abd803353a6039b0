// The captions of an earlier set of shop tabs, which nothing shows.
#pragma once

#include <string_view>

namespace tessaryn {

struct NamedTab {
  std::string_view tab_name;
  bool active = false;
  int product = 0;

  // Numbered from 1. The first tab is the one that is shown, at its first product.
  constexpr void sc_tab_name(int number) {
    switch (number) {
      case 1: *this = {.tab_name = "Boosters", .active = true, .product = 1}; break;
      case 2: tab_name = "Misc"; break;
      case 3: tab_name = "Plasma"; break;
      case 4: tab_name = "Coins"; break;
      default: break;
    }
  }
};

}  // namespace tessaryn
