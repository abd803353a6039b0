// One booster in the shop's list, with its Buy or Upgrade button.
#pragma once

#include "shop/list_element.h"
#include "shop/prices.h"

namespace tessaryn {

enum class Offer { unit, upgrade };

struct Product {
  BoosterType type;
  Offer offer;

  Price price() const { return offer == Offer::unit ? prices[type].unit : prices[type].upgrade; }
  // The stock is not full, or the last level not reached.
  bool on_sale(const Game& game) const;
};

class o_shop_button_ipad : public ListButton {
 public:
  explicit o_shop_button_ipad(Product sold);

  const Product product;

  void draw_in_list(Painter& painter) const override { sc_draw_button_shop(painter); }

 private:
  bool enabled() const override;
  bool can_act() const override;
  void act() override;
  void sc_draw_button_shop(Painter& painter) const;
};

class o_shop_product_info_ipad : public o_parent_tab_boosters {
 public:
  explicit o_shop_product_info_ipad(Product sold);

  const Product product;
  PurchaseFlash flash{0.8};

  // Gives the row its button.
  void sc_draw_buttons();
  void draw_in_list(Painter& painter) const override { sc_draw_info(painter); }

 private:
  void on_step() override;
  void sc_fade_button() const;
  void sc_draw_info(Painter& painter) const;
  void draw_description(Painter& painter) const;
  void draw_figures(Painter& painter) const;

  Handle<o_shop_button_ipad> button;
};

}  // namespace tessaryn
