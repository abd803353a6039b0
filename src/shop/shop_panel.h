// The shop: a panel over the pre-level screen with four tabs, the list of the shown tab, its knob and an
// OK button. It is open exactly while the panel exists, and nothing of it survives its closing.
#pragma once

#include <optional>

#include "shop/list_element.h"
#include "ui/scrolling_list.h"

namespace tessaryn {

// How a list of rows stands at its bottom end, in room pixels. The last row has places of its own.
struct BottomEnd {
  double shift;  // of every other row and button, up from where it started
  double last_row_y;
  double last_button_y;
};

struct ListEnds {
  BottomEnd full;
  BottomEnd scaled;  // in the 0.7 layout
};

class o_shop_panel_ipad : public GameObject {
 public:
  const ScrollingList& list() const { return *scrolling; }
  // Empties the list for another tab's elements.
  void start_list(EndClamp ends);
  // Puts a new element into the list.
  template <class Element, class... Arguments>
  Element& add(Vec2 in_list, Arguments... arguments) const {
    Element& element = create<Element>(list().place(in_list), arguments...);
    element.start = in_list;
    return element;
  }
  void put_at_end(const BottomEnd& end) const;
  void close();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  ListLayout list_layout() const;
  void sc_set_start_y() const;
  void move_elements(double down) const;

  std::optional<ScrollingList> scrolling;
};

// The scroll bar's knob.
class o_scroll_ipad : public GameObject {
  void on_create() override;
};

class o_shop_ok_button_ipad : public Button {
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  bool enabled() const override;
  void act() override { first<o_shop_panel_ipad>()->close(); }

  Alarm settling{this, [] {}};
};

}  // namespace tessaryn
