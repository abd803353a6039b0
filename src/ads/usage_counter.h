// Counts the cog rewards claimed for videos, over all launches. The count goes to the save file and
// nowhere else.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_flurry : public GameObject {
 public:
  void count_free_cogs() const {
    progress().free_cogs_total += 1;
    game().save({progress().free_cogs_total});
  }

 private:
  void on_create() override { persistent = true; }
};

}  // namespace tessaryn
