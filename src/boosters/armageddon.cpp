/*
 * Starts either a chain of blasts at random places or, once the upgrade is high enough, a single
 * nuke. Each blast creates its successor through its own alarm and hands on its place in the
 * chain, so no other object keeps the count. A blast does harm in every unpaused step of contact,
 * whereas the nuke does all of its harm at creation and then only shakes the view.
 */
#include "boosters/armageddon.h"

#include "aliens/missile.h"
#include "assets/sprites/boosters.h"
#include "battle/pause.h"
#include "boosters/black_hole.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_text.h"

namespace tessaryn {
namespace {

constexpr double nuke_level = 3;
constexpr double nuke_y = 1425;
constexpr int blast_interval = 3;
constexpr int blast_damage = 2;
constexpr Rect blast_ground{100, 80, 1948, 1050};
constexpr Rect wide_blast_ground{100, 80, 2640, 1050};
constexpr double hit_margin = 50;
constexpr double hidden_by_hole_distance = 350;

// The blasts that follow the first.
double chain_length(const GameObject& asker) { return strength(asker, BoosterType::booster_armageddon); }

}  // namespace

bool has_nuke(const GameObject& asker) {
  return asker.progress().upgrades[BoosterType::booster_armageddon].level >= nuke_level;
}

// The first blast counts as step zero: with a chain length of 4 the last comes 3 * 4 = 12 steps
// later.
int chain_steps(const GameObject& asker) { return to_int(blast_interval * chain_length(asker)); }

void sc_armageddon(const BattleObject& user) {
  if (has_nuke(user)) user.create<o_nuke>({user.room_centre().x, user.f(nuke_y)});
  else user.create<o_armageddon>(user.room_centre() + user.f(0, -100));
  sc_booster_text(user, BoosterType::booster_armageddon);
}

o_armageddon::o_armageddon(int place_in_chain) : BattleObject(&s_armageddon), explosions(place_in_chain) {}

void o_armageddon::on_create() {
  depth = depths::explosion;
  scale = f(2);
  animation_speed = 0.4;
  next_blast.set(blast_interval);
  // Near a hole only the picture is left out; the sound and the alarm for the next blast stay.
  const o_black_hole* hole = nearest<o_black_hole>(position);
  visible = !hole || distance(position, hole->position) > f(hidden_by_hole_distance);
  sc_sound(*random().pick({&sd_explosion_1, &sd_explosion_2, &sd_explosion_3}));
}

void o_armageddon::set_off_next() const {
  // Places count from 0, so a chain length of 4 lets places 0 to 3 set off another, five blasts in
  // all.
  if (!below(explosions, chain_length(*this))) return;
  const Rect& ground = layout().wide() ? wide_blast_ground : blast_ground;
  const Vec2 place{random().real(ground.left, ground.right), random().real(ground.top, ground.bottom)};
  create<o_armageddon>(f(place), explosions + 1);
}

void o_armageddon::on_step() {
  if (!paused()) jolt_view(f(2.5));
}

void o_armageddon::on_overlaps() {
  if (paused()) return;
  for_each_touching<o_hostile_projectiles>([](o_hostile_projectiles& missile) {
    if (!missile.sucked) missile.explode();
  });
  for_each_touching<o_enemy>([&](o_enemy& alien) {
    if (alien.sucked || alien.life <= 0 || !alien.inside_room(-f(hit_margin))) return;
    alien.sc_hit_enemy(blast_damage);
    // Life is read again after the hit. With the check above, an alien is counted only by the
    // blast that brings it down.
    if (alien.life <= 0 && progress().ac_nu_count < ac_nu_count_cap) progress().ac_nu_count += 1;
  });
}

void o_armageddon::on_animation_end() {
  settle_view();
  destroy();
}

o_nuke::o_nuke() : BattleObject(&s_nuke) {}

void o_nuke::on_create() {
  depth = depths::nuke;
  scale = f(1);
  animation_speed = 0.25;
  sc_sound(sd_nuke);
  first<o_pause>()->nuke = 1;
  // Unlike a blast, this asks neither where an alien is nor whether a hole holds it.
  for (o_enemy& alien : all<o_enemy>()) alien.wipe_out();
  for (o_hostile_projectiles& missile : all<o_hostile_projectiles>()) missile.explode();
}

void o_nuke::on_step() { jolt_view(f(10)); }

void o_nuke::on_animation_end() {
  settle_view();
  destroy();
}

}  // namespace tessaryn
