// Explosions do no harm; each plays once, and jolts the view for as long as it does. Every kind of enemy
// missile has its own.
#pragma once

#include "assets/sprites/aliens.h"
#include "assets/sprites/battle.h"
#include "battle/battle_object.h"

namespace tessaryn {

class Detonation : public BattleObject {
 protected:
  Detonation(const Sprite& picture, const Sound* bang, double frames_a_step = 0.6, double amplitude = 4);

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 private:
  const Sound* sound;
  double jolt;
};

// Those that a pause holds still. The others play out.
class o_parent_explosions : public Detonation {
 protected:
  using Detonation::Detonation;

  void on_step() override;
  void park() override { held.animation = true; }
  void restore() override { held.animation = false; }
};

// The plain one, which also ends the player's rockets.
class o_explosion : public o_parent_explosions {
 public:
  o_explosion() : o_parent_explosions(s_explosion, nullptr, 0.4) {}

 private:
  void on_create() override;
};

class o_explosion_banshee : public o_parent_explosions {
 public:
  o_explosion_banshee() : o_parent_explosions(s_explosion_banshee, &sd_explosion_banshee) {}
};

class o_explosion_mage : public o_parent_explosions {
 public:
  o_explosion_mage() : o_parent_explosions(s_explosion_mage, &sd_explosion_mage) {}
};

class o_explosion_shield : public o_parent_explosions {
 public:
  o_explosion_shield() : o_parent_explosions(s_explosion_shield, &sd_explosion_shield) {}
};

class o_explosion_mothership : public o_parent_explosions {
 public:
  o_explosion_mothership() : o_parent_explosions(s_explosion_mothership, &sd_explosion_mothership) {}
};

// A Demolisher's end.
class o_explosion_big : public Detonation {
 public:
  o_explosion_big() : Detonation(s_explosion_big, &sd_explosion_big, 0.4, 6) {}

 private:
  void on_create() override;
};

class o_ice_explosion : public Detonation {
 public:
  o_ice_explosion() : Detonation(s_ice_explosion, &sd_ice_explosion) {}
};

// A puff in the trail of a falling ship.
class o_smoke : public BattleObject {
 public:
  o_smoke();

 private:
  void on_animation_end() override { destroy(); }
};

}  // namespace tessaryn
