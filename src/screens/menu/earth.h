// The Earth at the foot of the main menu. It turns slowly and cross-fades into unturned copies of
// itself, so only its top need be painted; layers of cloud drift down over it.
#pragma once

#include "screens/menu/generation.h"

namespace tessaryn {

class o_earth : public Generation {
 public:
  o_earth();

 private:
  void on_step() override;
  void make_successor() override { create<o_earth>(position).opacity = 0; }
};

class o_clouds : public Generation {
 public:
  o_clouds();

  // Makes a layer over the globe that has this centre.
  static void gather(const GameObject& maker, Vec2 earth);

 private:
  void on_step() override;
  void make_successor() override { gather(*this, earth); }

  Vec2 earth;
};

}  // namespace tessaryn
