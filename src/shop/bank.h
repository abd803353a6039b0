// The plate beside the shop that shows the two balances. Its cog turns and its plasma swells when they
// change hands, and a balance that falls short turns red for a moment.
#pragma once

#include "shell/game_object.h"
#include "shop/prices.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_bank_ipad : public GameObject {
 public:
  void turn_cog();
  void pulse_plasma();
  void flag_shortage(Currency currency);

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  void draw_balance(Painter& painter, Currency currency, Vec2 icon) const;

  Pulse glow{1, 0, 0.02};
  int rotate = 0;  // the cog's angle
  double pulse_scale = 0;
  std::optional<Currency> no_currency;
  Alarm shortage_end{this, [this] { no_currency.reset(); }};
};

}  // namespace tessaryn
