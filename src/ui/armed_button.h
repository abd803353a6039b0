// How every button behaves: a press on it enlarges and arms it, a release on it acts, and a release
// anywhere restores it.
#pragma once

#include "engine/instance.h"

namespace tessaryn {

// `Base` is the kind of instance that the button is.
template <class Base>
class ArmedButton : public Base {
 public:
  using Base::Base;

  bool armed() const { return clicked; }

 protected:
  virtual void act() = 0;
  // While false the button ignores presses and releases alike.
  virtual bool enabled() const { return true; }
  // For a button that treats the two differently.
  virtual bool can_arm() const { return enabled(); }
  virtual bool can_act() const { return enabled(); }

  void on_press() override {
    if (clicked || !can_arm()) return;
    clicked = true;
    resting_scale = this->scale;
    this->scale = resting_scale * enlargement;
  }

  void on_release() override {
    if (clicked && can_act()) act();
  }

  void on_release_anywhere() override {
    if (clicked) this->scale = resting_scale;
    clicked = false;
  }

 private:
  static constexpr double enlargement = 1.1;

  bool clicked = false;
  Scale resting_scale;
};

}  // namespace tessaryn
