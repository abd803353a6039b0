/*
 * Flies cogs to the counter in the level bar, spinning on the way unless paused, and credits one
 * on arrival; the two kinds differ in how they set out and how they sound.
 */
#include "boosters/cogs.h"

#include "assets/sprites/currency.h"
#include "battle/levelbar.h"
#include "boosters/pick_up.h"

namespace tessaryn {
namespace {

constexpr double capsule_cog_speed = 20;
constexpr double spin = 5;

}  // namespace

o_item_parent::o_item_parent() : FlyingBonus(&s_coin) {}

Vec2 o_item_parent::counter() const { return levelbar().cog_counter(); }

void o_item_parent::on_create() {
  FlyingBonus::on_create();
  depth = prize_depth(*this);
  scale = f(1);
  animation_speed = 0.25;
}

void o_item_parent::on_step() {
  depth = prize_depth(*this);
  if (paused()) return;
  angle -= f(spin);
  fly();
}

void o_coin::on_create() {
  o_item_parent::on_create();
  skip_burst(capsule_cog_speed);
}

void o_coin::arrive() {
  sc_sound(sd_coin_collected);
  levelbar().collect_cog();
}

void o_bonus_coin::arrive() {
  // Restarts the sound, so that cogs arriving in quick succession do not overlap theirs.
  audio().restart(sd_coin_collected);
  levelbar().collect_cog();
}

}  // namespace tessaryn
