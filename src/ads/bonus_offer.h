// The offer on the way out of a lost battle: watch a video, win a random booster. The booster is saved
// the moment it is won, and whatever the player answers, the loading room comes next.
#pragma once

#include "ads/booster_panel.h"

namespace tessaryn {

class o_gameover_ad : public BoosterPanel {
 public:
  std::optional<BoosterType> rewarded() const { return prize; }
  // Not from YES until the video's outcome is known.
  bool can_click() const { return !awaiting_video; }

  void ask_for_video();
  // One offer pays once, however often its video is reported watched.
  void sc_give_reward_bonus_offer();

 private:
  void on_create() override;
  void on_sunk() override;
  void draw(Painter& painter) const override;

  BoosterType roll_prize() const;

  std::optional<BoosterType> prize;
  bool awaiting_video = false;
  Handle<Instance> no_button;
};

class o_gameover_ad_button : public BoosterPanelButton {
 public:
  // YES becomes OK once a booster is won.
  enum class Reply { no, yes };

  explicit o_gameover_ad_button(Reply meaning) : reply(meaning) {}

  const Reply reply;

 private:
  bool can_act() const override { return enabled() && offer().can_click(); }
  void act() override;
  void draw(Painter& painter) const override;

  o_gameover_ad& offer() const { return *first<o_gameover_ad>(); }
};

}  // namespace tessaryn
