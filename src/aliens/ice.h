// The ice on a frozen base. It melts in three stages; each gives way to the next by itself, or at the third
// tap on it, and the base thaws when the last has faded.
#pragma once

#include "assets/sprites/aliens.h"
#include "battle/base.h"

namespace tessaryn {

// Ices a base, or starts its ice again from the first stage.
void freeze_over(o_base& base);

class o_ice : public BattleObject {
 public:
  const Handle<o_base> base;

 protected:
  o_ice(const Sprite& picture, o_base& frozen) : BattleObject(&picture), base(frozen) {}

  virtual void create_next_stage() const = 0;
  virtual void faded() {}

  void on_create() override;

  Scale sparkle_scale;

 private:
  void on_press() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void give_way();

  int life = 3;  // in taps
  bool fade = false;
  double freeze = 0;  // the frame of its sparkles
  PausedAlarm stage_end{this, [this] { give_way(); }};
};

class o_ice_solid : public o_ice {
 public:
  explicit o_ice_solid(o_base& frozen) : o_ice(s_ice_solid, frozen) {}

 private:
  void create_next_stage() const override;
};

class o_ice_melted : public o_ice {
 public:
  explicit o_ice_melted(o_base& frozen) : o_ice(s_ice_melted, frozen) {}

 private:
  void create_next_stage() const override;
};

class o_ice_melted_last : public o_ice {
 public:
  explicit o_ice_melted_last(o_base& frozen);

 private:
  void create_next_stage() const override {}
  void faded() override { base->freeze = false; }
};

// The chips that fly from a tap.
class o_unfreeze : public BattleObject {
 public:
  o_unfreeze() : BattleObject(&s_unfreeze) {}

 private:
  void on_create() override;
  void on_animation_end() override { destroy(); }
};

}  // namespace tessaryn
