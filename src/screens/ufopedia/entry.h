// One card of the UFO-pedia: a kind's portrait, name and description, or a silhouette and a riddle while
// the kind has not been met. The list moves it and has it drawn.
#pragma once

#include "screens/ufopedia/articles.h"
#include "shell/game_object.h"

namespace tessaryn {

class o_ufopedia_info : public GameObject {
 public:
  o_ufopedia_info(const Article& about, double y_in_list);

  void sc_draw_ufopedia(Painter& painter) const;

  const double start_y;

 private:
  void on_create() override { sc_set_color(article.kind); }
  void sc_set_color(AlienKind kind);

  const Article& article;
  Colour color_blend;
};

}  // namespace tessaryn
