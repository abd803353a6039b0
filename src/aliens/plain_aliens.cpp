/*
 * Matches the Battleship's picture to its life before the common step runs, and on the last life
 * lays smoke both behind and in front of the hull.
 */
#include "aliens/plain_aliens.h"

namespace tessaryn {

void o_alien_durable::on_step() {
  sc_durable_check();
  o_enemy::on_step();
}

void o_alien_durable::draw(Painter& painter) const {
  if (life != 1 || sucked) return draw_ship(painter);
  constexpr double puff = 0.75;
  draw_smoke(painter, {-33, -85}, puff);
  draw_ship(painter);
  draw_smoke(painter, {57, 9}, puff);
  draw_smoke(painter, {83, -40}, puff);
}

}  // namespace tessaryn
