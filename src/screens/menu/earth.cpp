/*
 * Adds slow movement to the fade of Generation: the globe gains angle and the clouds lose scale,
 * each before the shared step that may hand over or destroy.
 */
#include "screens/menu/earth.h"

#include "assets/sprites/menu.h"
#include "screens/menu/depths.h"

namespace tessaryn {
namespace {

constexpr double earth_turn = 0.025;
constexpr double cloud_height = 1170;
constexpr Vec2 cloud_drift{0, 0.6};
constexpr double cloud_shrinking = 0.0001;

}  // namespace

o_earth::o_earth()
    : Generation(s_earth, menu_depth::earth, {.first = 0.9, .rise = 0.01, .peak = 1, .hand_over = 1}) {}

void o_earth::on_step() {
  angle += f(earth_turn);
  Generation::on_step();
}

o_clouds::o_clouds()
    : Generation(s_clouds, menu_depth::clouds, {.first = 0.2, .rise = 0.012, .peak = 1, .hand_over = 0.5}) {
  set_velocity(cloud_drift);
}

// The globe's centre is passed from layer to layer, so a successor starts above it again and not
// where its drifted maker is.
void o_clouds::gather(const GameObject& maker, Vec2 earth) {
  maker.create<o_clouds>(earth - maker.f(0, cloud_height)).earth = earth;
}

void o_clouds::on_step() {
  scale -= cloud_shrinking;
  Generation::on_step();
}

}  // namespace tessaryn
