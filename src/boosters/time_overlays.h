// What hangs on an alien while a timed booster has hold of it. An overlay keeps to its alien, and fades when
// the effect is over.
#pragma once

#include "aliens/enemy.h"
#include "assets/sprites/boosters.h"

namespace tessaryn {

class TimeOverlay : public BattleObject {
 public:
  const Handle<o_enemy> follow;

 protected:
  struct Style {
    const Sprite& picture;
    bool o_level::*effect;
    double extra_scale;
    double spin = 0;
  };

  TimeOverlay(o_enemy& alien, const Style& drawn)
      : BattleObject(&drawn.picture), follow(alien), style(drawn) {}

 private:
  void on_create() override;
  // Not in the step, so that it is where the alien has moved to.
  void on_overlaps() override;

  Style style;
};

class o_time_slow : public TimeOverlay {
 public:
  explicit o_time_slow(o_enemy& alien) : TimeOverlay(alien, {s_time_slow, &o_level::slow_time, 0.5}) {}
};

class o_time_freeze : public TimeOverlay {
 public:
  explicit o_time_freeze(o_enemy& alien) : TimeOverlay(alien, {s_time_freeze, &o_level::freeze, 0.5}) {}
};

class o_chaos : public TimeOverlay {
 public:
  explicit o_chaos(o_enemy& alien) : TimeOverlay(alien, {s_chaos, &o_level::chaos, 0.2, -10}) {}
};

}  // namespace tessaryn
