/*
 * Brings dead ships back to life with a beam. At the beginning of a step the control object gives
 * the turn to one ready Medic, which looks for a patient, claims it and changes into its casting
 * form. At a set frame of that form the bolt leaves. From then on the bolt follows the needle by
 * itself, revives the patient when it touches it, and ends by its timer or its size.
 */
#include "aliens/medic.h"

#include <utility>

namespace tessaryn {
namespace {

constexpr int cooldown_steps = 300;
constexpr int claim_steps = 15;
constexpr double furthest_working_x = 2048;  // in the wide rooms too
constexpr double lowest_patient_y = 1000;
constexpr double casting_frame = 5;
constexpr Vec2 needle_offset{-3, 117};

constexpr Colour beam_cyan{0, 255, 255};
constexpr int beam_steps = 10;
constexpr double beam_reach = 2;
constexpr double spark_scale = 2;

}  // namespace

Vec2 o_alien_doctor::needle() const { return position + f(needle_offset); }

void o_alien_doctor::on_create() {
  if (!exists<o_doctor_control>()) create<o_doctor_control>({});
  o_enemy::on_create();
}

void o_alien_doctor::sc_alien_behavior() {
  in_form() ? sc_alien_doctor_action_behavior() : sc_alien_doctor_behavior();
}

void o_alien_doctor::sc_alien_doctor_behavior() {
  if (level().freeze || dead) return;
  // Reading the turn also uses it up, even when no patient is found, so it has to be granted again
  // for another try.
  if (!std::exchange(in_charge, false) || !can_rez) return;
  if (position.x <= 0 || position.x >= f(furthest_working_x) || position.y <= 0) return;
  if (o_enemy* patient = first<o_enemy>([&](const o_enemy& alien) { return can_treat(alien); })) {
    begin_cast(*patient);
  }
}

bool o_alien_doctor::can_treat(const o_enemy& patient) const {
  return patient.dead && patient.on_screen() && patient.position.y < f(lowest_patient_y) &&
         !patient.is_rez_target.running() && !patient.pulled && !patient.is_bonus_alien();
}

void o_alien_doctor::begin_cast(o_enemy& patient) {
  can_rez = false;
  cooldown_end.set(cooldown_steps);
  target = patient;
  // While this alarm runs, can_treat refuses the ship, which keeps a second Medic from casting on
  // it.
  patient.is_rez_target.set(claim_steps);
  change_into(o_alien_doctor_action);
}

void o_alien_doctor::end_cooldown() {
  if (!in_form()) can_rez = true;
}

void o_alien_doctor::sc_alien_doctor_action_behavior() {
  if (!target || dead || sucked || below(frame, casting_frame)) return;
  // Emptying target as the bolt is made lets the first test above fail from then on, so one cast
  // sends out one bolt.
  create<o_rez_bolt>(needle(), *this, *std::exchange(target, nullptr));
}

void o_doctor_control::sc_doctor_turn() {
  if (auto* medic = first<o_alien_doctor>([](const o_alien_doctor& one) { return one.ready(); })) {
    medic->in_charge = true;
  }
}

o_rez_bolt::o_rez_bolt(o_alien_doctor& medic, o_enemy& patient) : center(medic), target(patient) {}

void o_rez_bolt::on_create() {
  depth = depths::shot;
  tint = beam_cyan;
  begin_growing();
  life_end.set(beam_steps);
  aim();
  sc_sound(sd_rez_bolt);
}

// Paused or not.
void o_rez_bolt::on_step() {
  // This test has to come before aim(), which reads the needle through center.
  if (!center || at_least(scale.y, f(beam_reach))) return destroy();
  sc_bolt_scale();
  aim();
}

void o_rez_bolt::aim() {
  position = center->needle();
  if (target) point_at(*target);
}

void o_rez_bolt::sc_projectile_damage(o_enemy& alien) {
  if (!target.is(alien)) return;
  // A patient that is alive already is not revived again, but stop is still set, and draw needs it
  // for the spark.
  if (alien.dead) alien.revive();
  stop = true;
}

void o_rez_bolt::draw(Painter& painter) const {
  draw_self(painter);
  if (!stop || !target) return;
  painter.sprite(s_tesla_hit, target->position,
                 {.frame = subimage, .scale = f(spark_scale), .tint = beam_cyan});
}

}  // namespace tessaryn
