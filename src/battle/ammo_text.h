// "+5 ammo", rising from a base and fading.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_ammo_text : public BattleObject {
 public:
  explicit o_ammo_text(int gained) : ammo(gained) {}

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  // The rise comes from a velocity set once, not from on_step, so the pause test there would not
  // stop it; the motion itself has to be held.
  void park() override { held.motion = true; }
  void restore() override { held.motion = false; }

  int ammo;
  bool fade = false;
  Alarm fade_start{this, [this] { fade = true; }};
};

}  // namespace tessaryn
