// The rewarded clip, an advert for cow anchors: a saucer beams a cow up, her chain holds, and the saucer
// is flung away over the hills.
#pragma once

#include "engine/painter.h"

namespace tessaryn::house_adverts {

// What the billboard's frame leaves open, in the measures of its picture.
inline constexpr Rect clip_stage{-792, -468, 792, 472};

// The players at one step of the clip, without the set behind them.
void draw_clip(Painter& painter, int step);

}  // namespace tessaryn::house_adverts
