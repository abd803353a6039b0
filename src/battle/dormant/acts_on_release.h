// A weapon, the turn keeper or the booster hand, switched to take a tap when the pointer is let go.
#pragma once

namespace tessaryn {

template <class Base>
class ActsOnRelease : public Base {
 public:
  bool clicked = false;  // the switch

 private:
  void on_press_anywhere() override {
    if (!clicked) Base::on_press_anywhere();
  }
  void on_release_anywhere() override {
    if (clicked) Base::on_press_anywhere();
    Base::on_release_anywhere();
  }
};

}  // namespace tessaryn
