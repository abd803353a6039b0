#include "battle/dormant/old_level.h"

namespace tessaryn {
namespace {

// The count moves by the greatest of these that is left, and so slows down toward its end.
constexpr std::array<double, 9> bands{35, 30, 25, 20, 8, 4, 2, 0.2, 0.1};

}  // namespace

void OldLevel::on_step() {
  o_level::on_step();
  if (xp && !paused() && ++xp_count % 2 == 0) count_up();
}

void OldLevel::count_up() {
  const auto band = std::ranges::find_if(bands, [&](double kills) { return at_least(xp_left, kills); });
  xp = band != bands.end();
  if (!xp) return;
  xp_left -= *band;
  for (part_kill += *band; at_least(part_kill, 1); --part_kill) ++kill_count;
}

}  // namespace tessaryn
