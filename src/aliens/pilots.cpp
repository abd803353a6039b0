#include "aliens/pilots.h"

#include <algorithm>

#include "aliens/alien_table.h"
#include "engine/painter.h"

namespace tessaryn {
namespace {

constexpr int open_steps = 140;
constexpr int shut_steps = 8;

// Where a ship's picture has its pilot, and how large.
struct Seat {
  AlienKind kind;
  double y;
  double size;
};

// The others wear goggles, stare, or have eyes of their own sort.
using enum AlienKind;
constexpr Seat seats[]{
    {alien_basic, -18, 1},         {alien_durable, -30, 0.9}, {alien_repair, -26, 0.92},
    {alien_mothership, -34, 1.12}, {alien_shield, -18, 0.88}, {alien_mage, 4, 0.86},
    {alien_freezer, -12, 0.92},    {alien_doctor, -20, 0.92}, {alien_bonus, -50, 0.82},
    {alien_slot, -88, 0.74},
};

}  // namespace

void draw_eyelids(Painter& painter, const Instance& ship, AlienKind kind, int step) {
  if (step % (open_steps + shut_steps) < open_steps || ship.sprite != alien_table[kind].sprite) return;
  const Seat* seat = std::ranges::find(seats, kind, &Seat::kind);
  if (seat == std::end(seats)) return;

  Look look = ship.look();
  look.scale = {ship.scale.x * seat->size, ship.scale.y * seat->size};
  painter.sprite(s_pilot_eyelids, Transform(ship.position, ship.scale, ship.angle)({0, seat->y}), look);
}

}  // namespace tessaryn
