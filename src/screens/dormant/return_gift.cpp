/*
 * Keeps a persistent holder that may carry a booster, diverts the player to a gift room while it
 * does, and shows the panel that hands the booster over. The panel copies the gift when it is
 * created, grants it on the button's press, and removes the holder once it has sunk.
 */
#include "screens/dormant/return_gift.h"

#include "assets/fonts.h"
#include "shop/stock.h"

namespace tessaryn {
namespace {

constexpr double days_to_reminder = 7;
// From the middle of the room.
constexpr double narrow_rest_line = -50;

}  // namespace

void o_notifications::on_create() {
  persistent = true;
  position.y = 2 * room_size().y;
  // Only the reminder date and the stack are taken from storage; the rest of the running progress
  // stays as it is.
  Progress saved(world().ports.storage);
  progress().fire_date = std::move(saved.fire_date);
  progress().stack = std::move(saved.stack);
}

void o_notifications::schedule_reminder() const {
  Notifications& notifications = world().ports.notifications;
  // Pending notifications are cancelled first, so that repeated calls leave one reminder, dated
  // from the latest call.
  for (int id : notifications.pending()) notifications.cancel(id);

  progress().fire_date = world().ports.device.date_time() + days_to_reminder;
  notifications.schedule({.date_time = progress().fire_date,
                          .text = "Aliens are advancing, Earth needs your help, Commander!",
                          .data = "return"});
  game().save({progress().fire_date});
}

Screen o_notifications::next_stop(Screen destination) {
  // Other destinations pass unchanged and leave the holder alive, so a gift waits until the player
  // heads for the pre-level screen.
  if (destination != Screen::prelevel) return destination;
  if (return_reward) return Screen::gift;
  destroy();
  return destination;
}

double o_notifications_panel::rest_line() const {
  return layout().wide() ? BoosterPanel::rest_line() : room_centre().y + f(narrow_rest_line);
}

void o_notifications_panel::on_create() {
  BoosterPanel::on_create();
  if (const auto* holder = first<o_notifications>()) gift = holder->return_reward;
  attach<o_dialog_button_notification>(right_button());
}

void o_notifications_panel::grant_gift() {
  close();
  // Without a gift the panel still closes, and nothing is granted.
  if (gift) grant_booster(game(), *gift);
}

void o_notifications_panel::on_sunk() {
  BoosterPanel::on_sunk();
  // The holder goes before the room changes, so its gift cannot be picked up by another panel.
  destroy_all<o_notifications>();
  game().go_to(game().next_room);
}

void o_notifications_panel::draw(Painter& painter) const {
  draw_body(painter, f_prelevel_main_ipad, "Booster Gift!", gift);
  draw_claim(painter, "You have received a Booster gift.");
}

void o_dialog_button_notification::draw(Painter& painter) const {
  draw_labelled(painter, f_prelevel_main_ipad, "OK", consent_colour);
}

}  // namespace tessaryn
