/*
 * Carries the offer from the question to the way out. YES leads through ask_for_video() to
 * o_ririv, which later either calls sc_give_reward_bonus_offer() or closes the panel. Whether
 * `prize` holds a value decides the text drawn, the right button's label and what a press on it
 * does.
 */
#include "ads/bonus_offer.h"

#include "ads/controller.h"
#include "ads/offer_prizes.h"
#include "assets/fonts.h"
#include "shell/ultrabook.h"
#include "shop/stock.h"

namespace tessaryn {
namespace {

using Reply = o_gameover_ad_button::Reply;

// The run of spaces is the gap where draw() lays the word "Booster", so a change of wording may
// also need a new booster_word_offset.
constexpr std::string_view question =
    "Would you like to watch a short#advertisement video and earn a random#"
    "               as a reward? Test your luck!";
constexpr Vec2 booster_word_offset{-274, 199};
constexpr Colour refusal_colour{252, 58, 49};

}  // namespace

void o_gameover_ad::on_create() {
  BoosterPanel::on_create();
  no_button = attach<o_gameover_ad_button>(left_button(), Reply::no);
  attach<o_gameover_ad_button>(right_button(), Reply::yes);
}

void o_gameover_ad::ask_for_video() {
  sc_sound(sd_button_click);
  first<o_ultrabook>()->sc_click();
  const o_ririv& controller = *first<o_ririv>();
  // Read before show_video(), which at once requests the next video and may change the status.
  // With no video ready the flag stays false and the buttons go on answering.
  awaiting_video = controller.video_ready();
  controller.show_video();
}

void o_gameover_ad::sc_give_reward_bonus_offer() {
  if (prize) return;
  prize = roll_prize();
  sc_sound(sd_announce);
  grant_booster(game(), *prize);
  awaiting_video = false;
  no_button->destroy();
}

// A full stack is drawn only when all are full.
BoosterType o_gameover_ad::roll_prize() const {
  const auto open = [this](BoosterType type) { return progress().stack[type] < most_owned_units; };
  std::vector<BoosterType> open_common;
  std::ranges::copy_if(common_prizes, std::back_inserter(open_common), open);

  // Draws of 96 to 100 are lucky, five in a hundred. A lucky draw with a full rare stack falls
  // through to the common prizes, and pick() never gets an empty list.
  const bool lucky = random().integer(1, 100) > common_prize_percent;
  if (open_common.empty() || (lucky && open(rare_prize))) return rare_prize;
  return random().pick(open_common);
}

void o_gameover_ad::on_sunk() {
  BoosterPanel::on_sunk();
  world().ports.canvas.release_textures();
  game().go_to(Screen::loading);
}

void o_gameover_ad::draw(Painter& painter) const {
  draw_body(painter, f_level_ipad, "Bonus Offer!", prize);
  if (prize) draw_claim(painter, "Thank you for watching the video.");
  else draw_message(painter, question, "Booster", booster_word_offset);
}

void o_gameover_ad_button::act() {
  if (reply == Reply::yes && !offer().rewarded()) offer().ask_for_video();
  else offer().close();
}

void o_gameover_ad_button::draw(Painter& painter) const {
  if (reply == Reply::no) draw_labelled(painter, f_level_ipad, "NO", refusal_colour);
  else draw_labelled(painter, f_level_ipad, offer().rewarded() ? "OK" : "YES", consent_colour);
}

}  // namespace tessaryn
