// The two rooms in which a panel hands over a booster: the bonus offer, and the gift, to which no live
// road leads.
#include "ads/bonus_offer.h"
#include "ads/prize_stage.h"
#include "assets/fonts.h"
#include "assets/sprites/booster_icons.h"
#include "assets/sprites/offer.h"
#include "assets/sprites/panels.h"
#include "content/rooms.h"
#include "screens/dormant/return_gift.h"

namespace tessaryn {
namespace {

template <class Panel>
void stage(Room& room, const Layout& layout, const Font& title_font, o_prize_stage::Prizes prizes) {
  room.sprites = {offer_sprites, panels_sprites, booster_icons_sprites};
  room.fonts = {&title_font, &f_product_description_ipad};
  room.views[0] = BoosterPanel::close_view(layout);
  room.place<o_prize_stage>({}, prizes);
  room.place<Panel>(BoosterPanel::below_room(layout));
}

}  // namespace

void furnish_bonus_offer(Room& room, const Layout& layout) {
  stage<o_gameover_ad>(room, layout, f_level_ipad, o_prize_stage::Prizes::shown);
}

void furnish_gift(Room& room, const Layout& layout) {
  stage<o_notifications_panel>(room, layout, f_prelevel_main_ipad, o_prize_stage::Prizes::hidden);
}

}  // namespace tessaryn
