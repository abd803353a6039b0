// The single cogs and units of plasma that fly from the game-over medallion. Their counters lie in the
// panel's view, just where the top bar's icons show through it.
#pragma once

#include "battle/flying_bonus.h"

namespace tessaryn {

class BonusUnit : public FlyingBonus {
 protected:
  struct Traits {
    const Sprite& picture;
    double scale;
    // The counter, from the middle of the view's top edge.
    Vec2 narrow_counter;
    Vec2 wide_counter;
  };

  explicit BonusUnit(const Traits& unit_traits);

  Vec2 counter() const override;

 private:
  void on_create() override;
  void on_step() override;

  Traits traits;
};

class o_gameover_coin : public BonusUnit {
 public:
  o_gameover_coin();

 private:
  void arrive() override;
};

class o_gameover_plasma : public BonusUnit {
 public:
  o_gameover_plasma();

 private:
  void arrive() override;
};

}  // namespace tessaryn
