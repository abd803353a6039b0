/*
 * Moves one offset between 0 and the strip's full length and derives the rest from it: which links
 * exist, where they stand and how much of the strip is painted. The button updates the offset
 * before it brings out links; each link then places itself by that offset or destroys itself.
 * Links are hidden from ordinary drawing so that the button can paint the strip, the links and
 * itself in that order.
 */
#include "screens/menu/social.h"

#include "assets/sprites/menu.h"
#include "screens/menu/settings_panel.h"

namespace tessaryn {
namespace {

constexpr Vec2 strip_size{693, 173};
// 693 / 46.2 is 15, so a full slide takes fifteen steps.
constexpr double strip_speed = 46.2;

// From the strip's left end to each link.
constexpr double link_gap = 40;
constexpr double rate_inset = 101;
// Each inset builds on the one before: if the first picture is 100 wide, this is 101 + 100 + 40 =
// 241.
double facebook_inset() { return rate_inset + s_rate.width() + link_gap; }
double twitter_inset() { return facebook_inset() + s_facebook.width() + link_gap; }

}  // namespace

void open_page(const Instance& asker, std::string_view address) {
  if (!address.empty()) asker.world().ports.device.open_address(address);
}

o_extra::o_extra() : IconButton(s_social) {}

bool o_extra::fully_open() const { return offset == strip_size.x; }

void o_extra::act() {
  // on_press() comes straight here without asking can_act(), so the check has to be made again.
  if (!enabled()) return;
  transition = !transition;
  sc_sound(sd_button_click);
}

template <class Link>
void o_extra::bring_out(double least_offset) {
  if (!exists<Link>() && at_least(offset, least_offset)) create<Link>(position, *this);
}

void o_extra::on_step() {
  IconButton::on_step();
  slide_strip();
  bring_out<o_rate>(0);
  bring_out<o_facebook>(f(facebook_inset()));
  bring_out<o_twitter>(f(twitter_inset()));
}

void o_extra::slide_strip() {
  // A press in mid-slide only swaps the goal: after ten steps the offset is 462, and the way back
  // takes ten more. The loop sound is stopped in the very step that reaches the goal, since later
  // steps return early.
  const double goal = transition ? strip_size.x : 0;
  if (offset == goal) return;
  audio().keep_playing(sd_ui_panel_loop);
  offset = approach(offset, goal, strip_speed);
  if (offset == goal) audio().stop(sd_ui_panel_loop);
}

// The strip and its links fade with the button, so that an open strip never shows its cut end alone.
void o_extra::draw(Painter& painter) const {
  if (offset >= size().x / 2) {
    // The first columns of the picture are shown, as many as the offset says, with their right end
    // at the button's centre. The button is drawn last and hides that cut.
    const Vec2 corner = position - Vec2{offset * scale.x, size().y / 2};
    painter.sprite_part(s_main_social, {0, 0, offset, strip_size.y}, corner,
                        {.scale = scale, .alpha = opacity});
    for (const o_buttons_social& link : all<o_buttons_social>()) draw_link(painter, link);
  }
  IconButton::draw(painter);
}

// A link that is still coming out from behind the button shows only its left part.
void o_extra::draw_link(Painter& painter, const o_buttons_social& link) const {
  Look look = link.look();
  look.alpha *= opacity;
  const double out = position.x - link.position.x;
  // With a button 200 wide and a link 100 wide, the whole picture is drawn from 50 out, as 50 + 50
  // reaches 100; at 30 it is cut to its first 30 columns.
  if (out + link.size().x / 2 >= size().x / 2) return painter.sprite(*link.sprite, link.position, look);
  painter.sprite_part(*link.sprite, {0, 0, out, link.sprite->height()}, link.position - link.size() / 2,
                      look);
}

o_buttons_social::o_buttons_social(const Sprite& picture, o_extra& social_button, double from_strip_end)
    : GameObject(&picture), button(social_button), inset(from_strip_end) {
  visible = false;
}

void o_buttons_social::on_press() {
  // A link can be seen before the strip is fully out, but it answers only then, and not while the
  // settings panel exists.
  if (button && button->fully_open() && !exists<o_settings_panel>()) {
    open_page(*this, address(button->addresses));
  }
}

void o_buttons_social::on_step() {
  // In closing, the first link, with its inset of 101, still lives at an offset of 138.6 and goes
  // at 92.4.
  if (button && below(inset, button->offset)) position = button->position + f(inset - button->offset, 0);
  else destroy();
}

o_rate::o_rate(o_extra& social_button) : o_buttons_social(s_rate, social_button, rate_inset) {}

std::string_view o_rate::address(const WebAddresses& addresses) const {
  const bool android = world().ports.device.operating_system() == OperatingSystem::android;
  return android ? addresses.google_play : addresses.app_store;
}

o_facebook::o_facebook(o_extra& social_button)
    : o_buttons_social(s_facebook, social_button, facebook_inset()) {}

o_twitter::o_twitter(o_extra& social_button) : o_buttons_social(s_twitter, social_button, twitter_inset()) {}

}  // namespace tessaryn
