// The UFO-pedia's list of the sixteen kinds, and the thumb on the track beside it. Every visit builds it
// afresh, at its top.
#pragma once

#include "shell/game_object.h"
#include "ui/scrolling_list.h"

namespace tessaryn {

class o_ufopedia_scroll : public GameObject {
 public:
  o_ufopedia_scroll();

 private:
  void on_create() override { scale = f(1); }
};

class o_ufopedia_table : public GameObject {
 public:
  o_ufopedia_table();

  const ScrollingList& list() const { return *scrolling_list; }

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  ListLayout list_layout() const;
  void move_entries(double down);
  // These put the entries and the thumb at the list's top and at its end.
  void sc_set_start_y_ufopedia();
  void sc_set_y_ufopedia();

  std::optional<ScrollingList> scrolling_list;
  Handle<o_ufopedia_scroll> thumb;
};

}  // namespace tessaryn
