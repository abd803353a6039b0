// What an advertising service can say, for tests that script one.
#pragma once

#include "harness/rig.h"

namespace tessaryn {

inline const Answer video_watched{{{"id", 9817.0}, {"type", "rewardedvideo_watched"}}};
inline const Answer video_closed{{{"id", 9817.0}, {"type", "rewardedvideo_adclosed"}}};

inline void deliver(Rig& rig, const Answer& answer) {
  rig.advertising.answers.push_back(answer);
  rig.step();
}

}  // namespace tessaryn
