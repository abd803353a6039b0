// What the bonus offer can give.
#pragma once

#include <array>

#include "shell/booster_type.h"

namespace tessaryn {

// The order also sets the places in o_prize_stage: the first four go down the left, the other
// three down the right, above rare_prize.
inline constexpr std::array common_prizes{
    BoosterType::booster_repair, BoosterType::booster_ammo,   BoosterType::booster_slow,
    BoosterType::booster_freeze, BoosterType::booster_shield, BoosterType::booster_turret,
    BoosterType::booster_chaos,
};
inline constexpr BoosterType rare_prize = BoosterType::booster_black_hole;
inline constexpr int common_prize_percent = 95;

}  // namespace tessaryn
