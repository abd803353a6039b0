// Pieces of the main menu that none of its rooms holds.
#pragma once

#include "screens/menu/social.h"

namespace tessaryn {

inline constexpr Colour label_colour{254, 248, 196};

// A labelled button that leads to the coming-soon screen on the press.
class SoonButton : public o_buttons {
 protected:
  explicit SoonButton(std::string_view text);

  // It appears after this one.
  virtual const Instance* leader() const = 0;

  void on_step() override;

 private:
  void on_press() override { act(); }
  void act() override;
  void draw(Painter& painter) const override;

  void sc_draw_main_text(Painter& painter) const;

  std::string_view label;
  bool transition = false;
};

class o_more : public SoonButton {
 public:
  o_more() : SoonButton("More") {}

 private:
  const Instance* leader() const override { return first<o_rate>(); }
};

class o_shop : public SoonButton {
 public:
  o_shop() : SoonButton("Shop") {}

 private:
  const Instance* leader() const override { return first<o_play>(); }
  void on_step() override;

  int step_count = 0;
};

// Opens a page on a press.
class PlainLink : public GameObject {
 protected:
  PlainLink(const Sprite& picture, std::string_view page) : GameObject(&picture), address(page) {}

 private:
  void on_press() override { open_page(*this, address); }

  std::string_view address;
};

class obj_facebook : public PlainLink {
 public:
  obj_facebook();
};

class obj_promo : public PlainLink {
 public:
  obj_promo();
};

// The title, drifting left until the menu bar stops everything.
class o_game_logo : public GameObject {
 public:
  o_game_logo();
};

}  // namespace tessaryn
