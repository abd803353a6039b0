// A pack of cogs on the Currency tab, and the button that offers it for plasma or for watching a video.
#pragma once

#include "shop/dialog.h"
#include "shop/list_element.h"

namespace tessaryn {

class o_currency_tab : public o_parent_tab_boosters {
 public:
  explicit o_currency_tab(int pack);

  const int pos;  // in `cog_packs`
  PurchaseFlash flash{1};

  void draw_in_list(Painter& painter) const override;

 private:
  void on_step() override { flash.step(); }
};

class o_currency_buy : public ListButton {
 public:
  explicit o_currency_buy(int pack);

  void draw_in_list(Painter& painter) const override;

 private:
  void on_create() override;
  void on_step() override { fade(); }
  bool enabled() const override { return !exists<o_dialog_parent>(); }
  bool can_arm() const override;
  void act() override;

  void fade();
  bool can_be_had() const;
  DialogType refusal() const;

  const int pos;
};

}  // namespace tessaryn
