// The social button, which slides a strip of three links out to its left, and the links.
#pragma once

#include "screens/menu/buttons.h"
#include "settings/web_addresses.h"

namespace tessaryn {

// An address that the build left empty opens nothing.
void open_page(const Instance& asker, std::string_view address);

class o_buttons_social;

class o_extra : public IconButton {
 public:
  o_extra();

  bool fully_open() const;

  WebAddresses addresses;
  double offset = 0;  // how much of the strip is out, in pixels of its picture

 private:
  void on_press() override { act(); }
  void act() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void slide_strip();
  template <class Link>
  void bring_out(double least_offset);
  void draw_link(Painter& painter, const o_buttons_social& link) const;

  bool transition = false;  // the strip is opening or open
};

// A link rides on the strip, lives only while it is left of the button, and is drawn by the button.
class o_buttons_social : public GameObject {
 protected:
  o_buttons_social(const Sprite& picture, o_extra& social_button, double from_strip_end);

  virtual std::string_view address(const WebAddresses& addresses) const = 0;

 private:
  void on_create() override { scale = f(1); }
  void on_press() override;
  void on_step() override;

  Handle<o_extra> button;
  double inset;
};

class o_rate : public o_buttons_social {
 public:
  explicit o_rate(o_extra& social_button);

 private:
  std::string_view address(const WebAddresses& addresses) const override;
};

class o_facebook : public o_buttons_social {
 public:
  explicit o_facebook(o_extra& social_button);

 private:
  std::string_view address(const WebAddresses& addresses) const override { return addresses.facebook; }
};

class o_twitter : public o_buttons_social {
 public:
  explicit o_twitter(o_extra& social_button);

 private:
  std::string_view address(const WebAddresses& addresses) const override { return addresses.twitter; }
};

}  // namespace tessaryn
