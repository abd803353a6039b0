// A reminder a week after the player was last here, and a booster for coming back. While a gift is
// pending, the way from the loading room to the pre-level screen leads through the gift room. Nothing
// creates the holder yet, schedules its reminder or chooses a gift.
#pragma once

#include "ads/booster_panel.h"
#include "shell/detour.h"

namespace tessaryn {

class o_notifications : public Detour {
 public:
  std::optional<BoosterType> return_reward;
  Alarm scheduling{this, [this] { schedule_reminder(); }};

  // Without a gift, the holder ends on the way to the pre-level screen.
  Screen next_stop(Screen destination) override;

 private:
  void on_create() override;
  void schedule_reminder() const;
};

class o_notifications_panel : public BoosterPanel {
 public:
  void grant_gift();

 private:
  double rest_line() const override;
  void on_create() override;
  void on_sunk() override;
  void draw(Painter& painter) const override;

  std::optional<BoosterType> gift;
};

class o_dialog_button_notification : public BoosterPanelButton {
  void act() override { first<o_notifications_panel>()->grant_gift(); }
  void draw(Painter& painter) const override;
};

}  // namespace tessaryn
