// What stands in each room. A room is written once, as a function of the screen-shape class.
#pragma once

#include "engine/room.h"
#include "shell/screen.h"

namespace tessaryn {

void furnish(Room& room, Screen screen, const Layout& layout);

// One for each screen, in content/rooms/.
void furnish_init(Room& room);
void furnish_logo(Room& room);
void furnish_loading(Room& room);

void furnish_main_menu(Room& room, const Layout& layout);
void furnish_ufopedia(Room& room, const Layout& layout);
void furnish_soon(Room& room, const Layout& layout);
void furnish_plain_prelevel(Room& room);
void furnish_plain_level(Room& room);
void furnish_screenshot(Room& room, const Layout& layout);

void furnish_story1(Room& room, const Layout& layout);
void furnish_story2(Room& room, const Layout& layout);

void furnish_prelevel(Room& room, const Layout& layout);

void furnish_level(Room& room, const Layout& layout);

void furnish_bonus_offer(Room& room, const Layout& layout);
void furnish_gift(Room& room, const Layout& layout);

}  // namespace tessaryn
