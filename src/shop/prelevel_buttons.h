// The three ways on from the pre-level screen: into the battle, into the shop, and back to the menu.
#pragma once

#include "shell/transitions.h"

namespace tessaryn {

class PrelevelButton : public Button {
 protected:
  using Button::Button;

  void forget_interstitial() const;

  void on_create() override;
  bool enabled() const override;
  bool can_act() const override { return enabled() && !settling.running(); }

 private:
  Alarm settling{this, [] {}};
};

// Spends the loaded units.
class o_prelevel_play_ipad : public PrelevelButton {
 public:
  o_prelevel_play_ipad();

 private:
  void on_create() override;
  void act() override;
};

// Its creation empties the boxes for the new visit.
class o_prelevel_shop_ipad : public PrelevelButton {
 public:
  o_prelevel_shop_ipad();

  bool blink = false;  // a charge is running through the sign

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  void act() override;

  double blink_frame = 0;
  Alarm interstitial_over{this, [this] { forget_interstitial(); }};
};

class o_prelevel_back_ipad : public PrelevelButton {
 public:
  o_prelevel_back_ipad();

 private:
  void on_step() override;
  void draw(Painter& painter) const override;
  void act() override;
};

// To the main menu, with the loaded units back in their stacks. The save file never stopped counting them.
class o_transition_back : public Transition {
  void leave() override;
};

}  // namespace tessaryn
