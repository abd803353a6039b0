// What stands on and around a base and tells the player of it: the ammunition counter, the health bar, and
// the lamp and signal that mark whose turn it is.
#pragma once

#include "battle/base.h"

namespace tessaryn {

class BaseFitting : public BattleObject {
 protected:
  BaseFitting(const Sprite& picture, o_base& owner) : BattleObject(&picture), base(owner) {}

  void on_create() override;
  // Lamps do not show on a wreck.
  void sc_node_visibility() { opacity = base->shows_wreck() ? 0 : 1; }

  Handle<o_base> base;
};

class o_ammo_counter : public BaseFitting {
 public:
  explicit o_ammo_counter(o_base& owner);

 private:
  void on_step() override;
  void draw(Painter& painter) const override;
};

class o_healthbar : public BaseFitting {
 public:
  explicit o_healthbar(o_base& owner);

 private:
  void draw(Painter& painter) const override;
};

class o_lightnode_off : public BaseFitting {
 public:
  explicit o_lightnode_off(o_base& owner);

 private:
  void on_step() override;
};

// The wave that swells from the lit lamp again and again. There is at most one.
class o_signal : public BattleObject {
 public:
  o_signal();

 private:
  void on_create() override;
  void on_step() override;

  Vec2 start;
  bool swelling = true;
};

// The lit lamp, which lasts as long as its signal.
class o_lightnode_on : public BaseFitting {
 public:
  o_lightnode_on(o_base& owner, o_signal& its_signal);

 private:
  void on_step() override;

  Handle<o_signal> signal;
};

}  // namespace tessaryn
