// The dialog's NO, YES and OK buttons, and the two arrows that choose how many units to buy.
#pragma once

#include "shop/dialog.h"

namespace tessaryn {

class o_dialog_button_ipad : public ArmedButton<o_dialog_parent> {
 public:
  enum class Reply { no, yes, ok };

  explicit o_dialog_button_ipad(Reply given) : reply(given) {}

  const Reply reply;

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  bool enabled() const override { return dialog().available(); }
  void act() override;

  o_dialog_ipad& dialog() const { return *first<o_dialog_ipad>(); }
};

// It also listens to its arrow key and to the wheel.
class o_dialog_arrow : public o_dialog_parent {
 public:
  enum class Way { down, up };

  explicit o_dialog_arrow(Way counting) : way(counting) {}

 private:
  void on_create() override;
  void on_step() override;

  void count_up();
  void count_down();
  // Whether there is room for one unit more than chosen, and whether it can be paid.
  bool sc_check_stack() const;
  bool sc_check_currency() const;
  bool bright() const;
  void enlarge(double times);

  o_dialog_ipad& dialog() const { return *first<o_dialog_ipad>(); }

  const Way way;
};

}  // namespace tessaryn
