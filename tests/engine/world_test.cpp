/*
 * Pins down the order in which a world tells its instances of events, and what becomes of
 * instances, alarms, rooms, views and pointers from one step to the next. Probes write what they
 * are told to the fixture's log, and the tests compare that log, often in its exact order, after a
 * counted number of steps. Some changes show at once, such as a destroyed instance leaving the
 * counts. Others wait for a later phase or step, and the split calls of step() find that boundary.
 */
#include "engine/probe.h"

namespace tessaryn {
namespace {

using testing::ElementsAre;
using WorldTest = BareWorld;

// Adds only a type of its own, for queries by kind. It inherits no constructor that takes a
// handler, so it reports nothing.
class SpecialProbe : public Probe {};

// Everything is set up to fall into a single step: an alarm of 1, an answer in the queue, a press
// on the probe, the last of four frames, and a path that carries it from 500 to 1100, out of a
// room 1000 wide.
TEST_F(WorldTest, TellsOfEventsInTheOrderOfAStep) {
  Probe& probe = world.create<Probe>({500, 250}, logger());
  probe.alarm.set(1);
  probe.frame = 3;
  probe.follow(Path({{0, 0}, {600, 0}}), {.speed = 600});
  advertising.answers.emplace_back();
  world.receive(PointerPressed{0, {0.5, 0.5}});
  step();
  EXPECT_THAT(log, ElementsAre("create", "answer", "begin", "alarm", "press", "press anywhere", "step",
                               "path end", "outside", "overlaps", "animation end"));
}

TEST_F(WorldTest, NewcomersJoinAtTheNextPhaseAndLatecomersComeLast) {
  world.create<Probe>({}, logger("late ", {"step"}), true);
  world.create<Probe>({}, [&](std::string_view event) {
    // Nothing has been logged when this probe first steps, because the latecomer, though created
    // earlier, has not had its turn. From then on the log is not empty, so just one newcomer is
    // made.
    if (event == "step" && log.empty()) world.create<Probe>({}, logger("new ", {"step", "overlaps"}));
  });
  step(2);
  // In the first step the newcomer misses the step phase in which it was created but is there for
  // the overlaps. In the second it steps ahead of the latecomer.
  EXPECT_THAT(log, ElementsAre("late step", "new overlaps", "new step", "late step", "new overlaps"));
}

TEST_F(WorldTest, ADestroyedInstanceIsGoneAtOnceAndToldOnce) {
  Probe& probe = world.create<Probe>({}, logger("", {"destroy", "step"}));
  const Handle<Probe> handle = probe;
  probe.destroy();
  // A second call on the same reference, so the object has to outlive its destruction until the
  // next step clears it away.
  probe.destroy();
  EXPECT_FALSE(world.exists<Probe>());
  EXPECT_TRUE(handle.lost());
  step();
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_THAT(log, ElementsAre("destroy"));
  EXPECT_TRUE(world.population().instances().empty());
}

TEST_F(WorldTest, AKindIncludesItsDescendantsWheneverTheyCame) {
  world.create<SpecialProbe>({100, 0});
  EXPECT_EQ(world.count<Probe>(), 1);
  Probe& plain = world.create<Probe>({10, 0});
  Probe& special = world.create<SpecialProbe>({50, 0});
  // Two of these were created as SpecialProbe, one of them before any plain Probe existed.
  EXPECT_EQ(world.count<Probe>(), 3);
  EXPECT_EQ(world.nth<Probe>(1), &plain);
  // The plain probe at 10 is nearer, but it is not of the kind asked for.
  EXPECT_EQ(world.nearest<SpecialProbe>({}), &special);

  special.set_active(false);
  plain.destroy();
  step();
  // The inactive probe is not counted and the plain one is gone, which leaves the one at 100 until
  // all are activated again.
  EXPECT_EQ(world.count<Probe>(), 1);
  world.activate_all();
  EXPECT_EQ(world.count<Probe>(), 2);
}

TEST_F(WorldTest, AnAlarmRunsExactlyItsCountLaterWhoeverSetsIt) {
  Probe* later = nullptr;
  Probe& earlier = world.create<Probe>({}, [&](std::string_view event) {
    // Set during the alarm phase, before the later probe's own turn in it. That phase must not
    // count, or the alarm would come one step early.
    if (event == "alarm") later->alarm.set(3);
  });
  later = &world.create<Probe>({}, logger("", {"alarm"}));
  earlier.alarm.set(1);
  // The first step sets the alarm and the next two count, so it goes off in the fourth.
  step(3);
  EXPECT_TRUE(log.empty());
  step();
  EXPECT_THAT(log, ElementsAre("alarm"));

  // A count of zero or less stops the alarm instead of letting it go off at once.
  for (double never : {0.0, -1.0, -1e300}) {
    later->alarm.set(never);
    EXPECT_FALSE(later->alarm.running());
  }
}

TEST_F(WorldTest, AnAlarmHeldTwiceWaitsForBoth) {
  Alarm& alarm = world.create<Probe>({}).alarm;
  alarm.set(10);
  alarm.hold(1);
  alarm.hold(2);
  alarm.release(1);
  // One hold remains, so these 20 steps take nothing off. Only the four after the second release
  // do: 10 - 4 = 6.
  step(20);
  alarm.release(2);
  step(4);
  EXPECT_EQ(alarm.remaining(), 6);
}

TEST_F(WorldTest, AnimationEndsAtEitherEndAndWraps) {
  for (double pace : {0.1, -0.1}) {
    log.clear();
    Probe& probe = world.create<Probe>({}, logger("", {"animation end"}));
    // Forwards, 40 steps of 0.1 reach 4 and wrap to 0. Backwards from 3.9, the fortieth step goes
    // to -0.1 and wraps to 3.9.
    probe.frame = pace > 0 ? 0 : 3.9;
    probe.animation_speed = pace;
    step(39);
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log.size(), 1u);
    // The tolerance is needed because 0.1 has no exact binary form and the error adds up.
    EXPECT_NEAR(probe.frame, pace > 0 ? 0 : 3.9, 1e-9);
    probe.destroy();
  }
}

TEST_F(WorldTest, AChangeOfFormKeepsTheInstance) {
  static constexpr Sprite s_other{"s_other"};
  static constexpr Form other{"o_other", &s_other};
  Probe& probe = world.create<Probe>({}, logger("", {"destroy", "form"}));
  const Handle<Probe> handle = probe;
  probe.change_into(other);
  EXPECT_EQ(handle->sprite, &s_other);
  probe.change_back();
  EXPECT_EQ(handle->sprite, &s_square);
  // The probe is told "destroy" although the handle still finds the same instance, so that event
  // does not prove that an instance is gone.
  EXPECT_THAT(log, ElementsAre("destroy", "form"));
}

TEST_F(WorldTest, APreservedRoomComesBackAsItWasLeftAndThePersistentTravelAlong) {
  Probe& stayer = world.create<Probe>({}, logger("", {"destroy"}));
  stayer.speed = 1;
  const Handle<Probe> handle = stayer;
  world.create<SpecialProbe>({}).persistent = true;
  world.room().preserved = true;
  world.go_to(room("second"));
  step(10);
  // Only the persistent probe counts here, as the preserved room's own probe stays behind with it.
  EXPECT_EQ(world.count<Probe>(), 1);

  Room anew = room("first");
  // A preserved room comes back with its old instances and ignores what is placed in the new one,
  // or the count below would be 3.
  anew.place<Probe>();
  world.go_to(std::move(anew));
  step();
  EXPECT_EQ(world.count<Probe>(), 2);
  // Eleven steps have passed but the probe has moved by only one, so it stood still while its room
  // was away.
  EXPECT_EQ(handle->position.x, 1);

  world.room().preserved = false;
  world.go_to(room("second"));
  step();
  EXPECT_TRUE(handle.lost());
  // A room that is left for good drops its instances without telling them "destroy".
  EXPECT_TRUE(log.empty());
}

TEST_F(WorldTest, AllThePlacedStandBeforeTheFirstIsCreated) {
  int standing = 0;
  Room next = room("second");
  next.place<Probe>({}, [&](std::string_view event) {
    // Counts from within the first create event, when the second probe must already stand in the
    // room.
    if (event == "create") standing = world.count<Probe>();
  });
  next.place<Probe>();
  world.enter(std::move(next));
  EXPECT_EQ(standing, 2);
}

TEST_F(WorldTest, AQuickTapTakesTwoStepsAndGoesThroughTheTopmostView) {
  // The second view covers the right half of the first. A press at 0.75 across and 0.5 down is
  // port point {750, 250}, which this view maps to {5125, 125}, where the probe is.
  world.view(1) = {.area = {5000, 0, 5250, 250}, .port = {500, 0, 1000, 500}, .visible = true};
  world.create<Probe>({5125, 125}, logger("", {"press", "release"}));
  world.receive(PointerPressed{0, {0.75, 0.5}});
  world.receive(PointerReleased{0, {0.75, 0.5}});
  world.receive(PointerMoved{0, {0.25, 0.5}});
  // All three pointer events are waiting, but a step takes only the press. Otherwise a quick tap
  // would begin and end unseen within one step.
  step();
  EXPECT_THAT(log, ElementsAre("press"));
  step();
  EXPECT_THAT(log, ElementsAre("press", "release"));
  step();
  EXPECT_EQ(world.input.pointer().position, (Vec2{250, 250}));
}

TEST_F(WorldTest, AShakeNeverShowsBeyondTheRoom) {
  for (Vec2 offset : {Vec2{8, -5}, Vec2{-8, 5}}) {
    world.view(0).offset = offset;
    const Rect shown = world.view(0).shown_area();
    // The centre moves by the whole offset, so the area has to shrink to stay inside: with {8, -5}
    // it can be at most 984 by 490.
    EXPECT_EQ(shown.centre(), (Vec2{500, 250} + offset));
    EXPECT_TRUE(shown.left >= 0 && shown.top >= 0 && shown.right <= 1000 && shown.bottom <= 500);
  }
}

TEST_F(WorldTest, DrawsByDepthWhatAViewShowsWithFramesWrapped) {
  world.create<Probe>({1, 0}).depth = -1;
  Probe& behind = world.create<Probe>({2, 0});
  // One before the first frame, which wraps to the last of four, 3.
  behind.frame = -1;
  world.create<Probe>({3000, 0});
  world.draw();
  // The probe at 3000 is out of view and not drawn. An assertion, because the lines below index
  // into the list.
  ASSERT_EQ(canvas.sprites.size(), 2u);
  EXPECT_EQ(canvas.sprites[0].position.x, 2);
  EXPECT_EQ(canvas.sprites[0].look.frame, 3);
}

}  // namespace
}  // namespace tessaryn
