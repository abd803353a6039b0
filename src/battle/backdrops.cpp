/*
 * Defines the sky and ground pictures once, and two objects that each choose a depth and leave the
 * drawing to their picture and the room's layout.
 */
#include "battle/backdrops.h"

#include "assets/sprites/battlefield.h"
#include "battle/depths.h"

namespace tessaryn {
namespace {

constexpr double cut_from_left = 328;
constexpr double ground_top = 1357;

}  // namespace

// Being constinit, both are ready before any run-time initialisation that might use them.
constinit const Halves battle_sky{s_sky_left, s_sky_right, cut_from_left, 0, Blend::none};
constinit const Halves battle_ground{s_ground_left, s_ground_right, cut_from_left, ground_top};

void o_bck_level::on_create() { depth = depths::sky; }

void o_bck_level::draw(Painter& painter) const { battle_sky.draw(painter, layout()); }

void o_bck_ground_level::on_create() { depth = depths::ground; }

void o_bck_ground_level::draw(Painter& painter) const { battle_ground.draw(painter, layout()); }

}  // namespace tessaryn
