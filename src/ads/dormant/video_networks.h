// What a further video service would need. No room holds these, and our client never answers as it does.
#pragma once

#include "ads/controller.h"

namespace tessaryn {

// Pays for that service's videos on the full-resolution pre-level screens; elsewhere the first one ends it.
class o_adcolony : public GameObject {
  void on_answer(const Answer& answer) override {
    if (!answer.is("id", 101) && !answer.is("finishState", 202) && !answer.is("type", 213)) return;
    if (game().screen() == Screen::prelevel && layout().full_resolution()) thank_for_video(game());
    else destroy();
  }
};

// Gives that service two seconds to start, and from then on keeps both its zones marked as empty.
class o_ad_loader : public GameObject {
 public:
  bool ad_available = false;
  bool ad_available2 = false;

 private:
  static constexpr int start_up_steps = 120;

  void on_create() override {
    persistent = true;
    start_up.set(start_up_steps);
  }
  void on_step() override {
    if (initialized) ad_available = ad_available2 = false;
  }

  bool initialized = false;
  Alarm start_up{this, [this] { initialized = true; }};
};

}  // namespace tessaryn
