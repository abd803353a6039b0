/*
 * Leads from a screen to the function that furnishes its room, passing the layout on only to those
 * that take one.
 */
#include "content/rooms.h"

namespace tessaryn {

void furnish(Room& room, Screen screen, const Layout& layout) {
  // There is no default case: a screen without a case of its own would leave the room untouched. A
  // new screen therefore needs a case here as well as its furnishing function.
  switch (screen) {
    case Screen::init: return furnish_init(room);
    case Screen::logo: return furnish_logo(room);
    case Screen::loading: return furnish_loading(room);
    case Screen::main_menu: return furnish_main_menu(room, layout);
    case Screen::ufopedia: return furnish_ufopedia(room, layout);
    case Screen::bonus_offer: return furnish_bonus_offer(room, layout);
    case Screen::gift: return furnish_gift(room, layout);
    case Screen::soon: return furnish_soon(room, layout);
    case Screen::plain_prelevel: return furnish_plain_prelevel(room);
    case Screen::plain_level: return furnish_plain_level(room);
    case Screen::screenshot: return furnish_screenshot(room, layout);
    case Screen::story1: return furnish_story1(room, layout);
    case Screen::story2: return furnish_story2(room, layout);
    case Screen::prelevel: return furnish_prelevel(room, layout);
    case Screen::level: return furnish_level(room, layout);
  }
}

}  // namespace tessaryn
