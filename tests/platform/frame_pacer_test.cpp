/*
 * Feeds made-up clock times to a FramePacer, which keeps state between calls and so is built anew
 * for each run, and checks the steps given to each frame.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace tessaryn {
namespace {

using Seconds = FramePacer::Seconds;

TEST(FramePacer, MakesSixtyStepsASecondAtAnyRefreshRate) {
  for (double rate : {12.0, 24.0, 30.0, 50.0, 59.94, 75.0, 120.0, 144.0, 360.0}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame <= 100 * rate; ++frame) steps += pacer.steps_due(Seconds(frame / rate));
    // A hundred seconds of 60 steps make 6000; at 12 Hz that takes 5 steps a frame on average.
    EXPECT_NEAR(steps, 6000, 2) << rate << " Hz";
  }
}

TEST(FramePacer, GivesOneStepToEachFrameOfAJitteryDisplayWhateverItsPhase) {
  for (double phase = 0; phase < 1; phase += 0.1) {
    FramePacer pacer;
    pacer.steps_due(Seconds(0));
    for (int frame = 1; frame < 300; ++frame) {
      const double jitter = frame % 3 * 0.002;
      const int steps = pacer.steps_due(Seconds((frame + phase) / 60 + jitter));
      ASSERT_TRUE(steps == 1 || frame <= 3) << "phase " << phase << ", frame " << frame;
    }
  }
}

TEST(FramePacer, DoesNotRaceAfterAStallAndSaysHowLongToSleep) {
  FramePacer pacer;
  pacer.steps_due(Seconds(0));
  Seconds now(30);
  // Thirty seconds would be 1800 steps; those above the cap are dropped, as the zero that follows
  // shows.
  EXPECT_EQ(pacer.steps_due(now), FramePacer::most_steps_to_a_frame);
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_EQ(pacer.steps_due(now), 0);
    // The extra 0.1 ms carries the clock past the step's instant, so rounding cannot leave it just
    // short.
    now += pacer.time_to_next_step() + Seconds(1e-4);
    ASSERT_EQ(pacer.steps_due(now), 1);
  }
  EXPECT_NEAR(now.count(), 31, 0.02);
}

}  // namespace
}  // namespace tessaryn
