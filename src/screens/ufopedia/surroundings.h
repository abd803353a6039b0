// What stands around the UFO-pedia's list: the battlefield, darkened; the title; and the way back.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_bck_ufopedia : public GameObject {
  void draw(Painter& painter) const override;
};

// It darkens all that was drawn before it.
class o_ufopedia_title : public GameObject {
 public:
  o_ufopedia_title();

 private:
  void on_create() override { scale = f(1); }
  void draw(Painter& painter) const override;
};

// Leads back into the paused battle, as does the back key.
class o_ufopedia_back : public Button {
 public:
  o_ufopedia_back();

 private:
  void on_create() override { scale = f(1); }
  void on_step() override;
  bool enabled() const override;
  void act() override;
  void draw(Painter& painter) const override;
};

}  // namespace tessaryn
