// The base as an earlier, smaller layout had it: armed with a laser, and shaking the view by itself.
#pragma once

#include "battle/base.h"

namespace tessaryn {

class OldBase : public o_base {
 public:
  bool shake = false;
  Alarm damage_lapse{this, [this] { forget_damage(); }};
  Alarm shake_end{this, [this] { stop_shaking(); }};

 private:
  void fit_out() override { sc_base_init(); }
  void on_step() override;

  void sc_base_init();
  void forget_damage();
  void stop_shaking();
};

// The unlit segments behind a two-digit counter.
void sc_draw_digits(Painter& painter, const GameObject& counter);

}  // namespace tessaryn
