#include "battle/lightning.h"

#include "aliens/explosions.h"
#include "aliens/missile.h"
#include "boosters/booster_strengths.h"

namespace tessaryn {
namespace {

constexpr double muzzle_distance = 154;
// The foot of the first bolt dances over the gun's globe, by the bolt's frame.
constexpr std::array<Vec2, 4> footholds{{{0, -muzzle_distance}, {-12, -154}, {-35, -168}, {-13, -154}}};

constexpr int life_steps = 20;
constexpr int linger_steps = 10;
constexpr double longest = 2;
constexpr double longest_in_wide_room = 2.2;
constexpr double crackle_scale = 1.5;
constexpr double reach_past_box = 0.1;

}  // namespace

void o_tesla::sc_tesla_fire(Vec2 target) {
  if (!spend_shot(target)) return;
  shake_with_shot();
  sc_sound(*random().pick({&sd_tesla_shot_1, &sd_tesla_shot_2, &sd_tesla_shot_3}));
  sc_bolt();
}

void o_tesla::sc_bolt() { create<o_bolt>(muzzle(muzzle_distance), *this).angle = angle; }

o_tesla_dummy::o_tesla_dummy(o_hostile_projectiles& missile) : BattleObject(missile.sprite), follow(missile) {
  visible = false;
}

void o_tesla_dummy::on_step() {
  if (follow) {
    position = follow->position;
    angle = follow->angle;
  }
  if (!exists<o_bolt>()) destroy();
}

void o_bolt::sc_bolt_init() {
  begin_growing();
  life_end.set(life_steps);
}

void o_bolt::sc_bolt_behavior() {
  // One that has struck looks for nothing more, or its crackle would jump to a ship it never reached.
  if (chained() && !target && !stop) search();
  if (at_least(scale.y, f(layout().wide() ? longest_in_wide_room : longest))) return destroy();
  if (!chained() || target || target.lost()) sc_bolt_scale();
  if (weapon) stay_on_muzzle();
  if (!target) return;
  if (center) position = center->position;
  point_at(*target);
  // A target standing off its own box would be aimed past: reach a little further for it.
  if (!target->box().contains(target->position)) scale.y += f(reach_past_box);
}

void o_bolt::search() {
  if (o_enemy* alien = next_alien()) {
    alien->zap_target = true;
    aim_at(*alien);
  } else if (o_hostile_projectiles* missile = next_missile()) {
    missile->zap_target = true;
    aim_at(create<o_tesla_dummy>(missile->position, *missile));
  }
}

o_enemy* o_bolt::next_alien() const {
  return first<o_enemy>(
      [](const o_enemy& one) { return one.free_to_zap() && !one.dead && one.inside_room(); });
}

o_hostile_projectiles* o_bolt::next_missile() const {
  return first<o_hostile_projectiles>([](const Hostile& one) { return one.free_to_zap(); });
}

void o_bolt::aim_at(BattleObject& prey) {
  target = prey;
  point_at(prey);
}

void o_bolt::stay_on_muzzle() {
  const int whole_frame = to_int(frame);
  const Vec2 foothold = footholds[same(frame, whole_frame) ? whole_frame % footholds.size() : 0];
  position = weapon->position + rotated(f(foothold), weapon->angle);
}

void o_bolt::on_overlaps() {
  GrowingBolt::on_overlaps();
  if (stop) return;
  for_each_touching<o_hostile_projectiles>([&](o_hostile_projectiles& missile) { meet_missile(missile); });
  if (auto* proxy = target ? target->as<o_tesla_dummy>() : nullptr;
      proxy && proxy->follow && touches(*proxy)) {
    target = proxy->follow.get();
  }
}

// A link that meets another ship on its way strikes that one instead, and the chain goes on from the ship
// it was meant for.
void o_bolt::sc_bolt_damage(o_enemy& alien) {
  if (stop || alien.zap || !alien.can_be_hit()) return;
  shake(f(6), 12);
  if (!target) aim_at(alien);
  alien.take_lightning(target.is(alien));
  come_to_rest();
  create<o_explosion>(target->position);
}

void o_bolt::meet_missile(o_hostile_projectiles& missile) {
  if (stop || missile.pulled || (target && !target.is(missile))) return;
  shake(f(target ? 3 : 4), 8);
  missile.zap = true;
  sc_bolt_rocket_target(create<o_tesla_dummy>(missile.position, missile));
  sc_sound(sd_tesla_hit);
  missile.explode();
}

void o_bolt::sc_bolt_rocket_target(o_tesla_dummy& proxy) {
  aim_at(proxy);
  come_to_rest();
}

void o_bolt::come_to_rest() {
  stop = true;
  life_end.set(linger_steps);
  sc_check_bolt();
}

void o_bolt::sc_check_bolt() {
  using enum BoosterType;
  // The first bolt is no link of the chain.
  const int most_links =
      strength_before_upgrades[booster_tesla] - 1 + upgrade_steps(progress().upgrades[booster_tesla].bonus);
  if (bolts < most_links && (next_alien() || next_missile())) sc_chain();
}

void o_bolt::sc_chain() { create<o_bolt>(target->position, *target, bolts + 1); }

void o_bolt::end() {
  if (center && center->is<o_tesla_dummy>()) center->destroy();
  destroy();
}

void o_bolt::draw(Painter& painter) const {
  if (!chained() || target || target.lost()) draw_self(painter);
  if (!stop || !target) return;
  painter.sprite(s_tesla_hit, target->position,
                 {.frame = subimage, .scale = target->scale * f(crackle_scale)});
}

}  // namespace tessaryn
