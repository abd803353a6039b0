// The four tabs along the shop's top edge. A press on one fills the list with what it sells.
#pragma once

#include <span>

#include "shop/product_row.h"
#include "shop/shop_panel.h"

namespace tessaryn {

class o_parent_tabs_ipad : public GameObject {
 public:
  struct Design {
    std::string_view label;
    const Sprite* sprite;
    double label_angle;  // negative on the right half, whose sprites are mirrored
    double list_length;  // what the list moves while the knob runs the whole track
    ListEnds ends;
    std::span<const BoosterType> rows;
    Offer offer = Offer::unit;
  };

  bool active = false;

  // As by a press.
  void select();
  // The same without the click, and whatever lies over the shop.
  void show();
  // Its list has been scrolled all the way down.
  virtual void rest_at_end() const {}

 protected:
  explicit o_parent_tabs_ipad(const Design& tab_design) : GameObject(tab_design.sprite), design(tab_design) {}
  virtual void fill_list() const;
  void put_at_end() const;

 private:
  void on_create() override;
  void on_press() override { select(); }
  void draw(Painter& painter) const override;
  const BottomEnd& bottom_end() const;

  const Design& design;
};

// Currency.
class o_shop_tab_corner_ipad : public o_parent_tabs_ipad {
 public:
  o_shop_tab_corner_ipad();

 private:
  void fill_list() const override;
};

// Boosters.
class o_shop_tab_middle_left_ipad : public o_parent_tabs_ipad {
 public:
  o_shop_tab_middle_left_ipad();
  void rest_at_end() const override { sc_set_y_booster(); }

 private:
  void sc_set_y_booster() const;
};

// Weapons.
class o_shop_tab_middle_right_ipad : public o_parent_tabs_ipad {
 public:
  o_shop_tab_middle_right_ipad();
  void rest_at_end() const override { sc_set_y_weapons(); }

 private:
  void sc_set_y_weapons() const;
};

// Upgrades.
class o_shop_tab_corner_right_ipad : public o_parent_tabs_ipad {
 public:
  o_shop_tab_corner_right_ipad();
  void rest_at_end() const override { sc_set_y_upgrades(); }

 private:
  void sc_set_y_upgrades() const;
};

}  // namespace tessaryn
