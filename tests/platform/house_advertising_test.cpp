// The game's own advertising client, with the real game beneath it.
#include <gmock/gmock.h>

#include "ads/bonus_offer.h"
#include "assets/sprites/adverts.h"
#include "battle/base.h"
#include "battle/levelbar.h"
#include "battle/panels/gameover_panel.h"
#include "battle/panels/panel_buttons.h"
#include "platform/house_adverts.h"
#include "screens/menu/social.h"
#include "shop/shopper.h"

namespace tessaryn {
namespace {

using house_adverts::clip_steps;

// Sends the raw pointer events at a place on the screen instead of aiming at a game object. Press
// and release both arrive before a step runs.
void tap_screen(Rig& rig, Vec2 place) {
  rig.program().receive(PointerPressed{0, place});
  rig.program().receive(PointerReleased{0, place});
  rig.step(2);
}

// Ends the battle by queuing a full life of damage on each base, then waits for the game-over
// panel. A failed ASSERT here leaves only this function, and the calling test goes on.
void lose_a_battle(Rig& rig, double score = 0) {
  rig.enter(Screen::level);
  rig.step(100);
  rig.the<o_levelbar>().score = score;
  for (o_base& base : rig.game.all<o_base>()) base.queue_damage(full_life);
  ASSERT_NE(rig.step_until([&] { return rig.game.exists<o_gameover_panel>(); }), -1);
}

// A shopper that is in the shop from construction on, so a test can start a video at once.
class Viewer : public Shopper {
 public:
  explicit Viewer(OperatingSystem system = OperatingSystem::linux_desktop) : Shopper(system) { visit(); }

  void start_video() {
    ask_for_pack(video_pack);
    agree();
    ASSERT_TRUE(advert_covers_screen());
  }
};

TEST(HouseAdvertising, TheShopsVideoPaysOnceAndStartsNoAnalytics) {
  for (OperatingSystem system : {OperatingSystem::linux_desktop, OperatingSystem::ios}) {
    Viewer player(system);
    player.start_video();
    for (int second = 5; second > 0; --second) {
      // The countdown's frame is one less than the seconds left: 4 in the first second, 0 in the
      // fifth.
      EXPECT_EQ(player.frame().drawn(s_advert_countdown)->look.frame, second - 1);
      EXPECT_EQ(player.dialog(), std::nullopt);
      player.tap<o_currency_buy>();
      // Leaves two steps of each second for the tap above, which must not reach the shop's button
      // under the advert.
      player.step(steps_per_second - 2);
    }
    EXPECT_FALSE(player.advert_covers_screen());
    player.step(settling_steps);
    player.agree();
    // Waits a whole clip more after the reward's dialog is answered, so that a second dialog or
    // payment would show up.
    player.step(clip_steps);
    EXPECT_EQ(player.dialog(), std::nullopt);
    EXPECT_EQ(player.saved("Coins"), 15);
    EXPECT_EQ(player.services.analytics_starts, 0);
  }
}

TEST(HouseAdvertising, AVideoClosedEarlyPaysNothingAndTheNextIsReady) {
  Viewer player;
  const Vec2 key = house_adverts::close_button.centre();
  // Each way runs on the same player, so the second start_video also proves that closing early
  // leaves another video ready.
  const std::function<void()> ways_to_close[]{[&] { player.hit(Key::back); },
                                              [&] { tap_screen(player, key); }};
  for (const auto& close : ways_to_close) {
    player.start_video();
    player.program().receive(PointerPressed{0, key});
    player.program().receive(PointerReleased{0, {0.5, 0.5}});
    // One step short of the clip's length, so the advert is still up and closing it counts as
    // early.
    player.step(clip_steps - 1);
    ASSERT_TRUE(player.advert_covers_screen()) << "a press that slides off the key closes nothing";
    close();
    EXPECT_FALSE(player.advert_covers_screen());
    // Runs past the time at which the closed clip would have ended, to catch a reward that still
    // comes.
    player.step(clip_steps);
    EXPECT_EQ(player.dialog(), std::nullopt);
    EXPECT_TRUE(player.shop_open()) << "what closes the advert does not reach the shop";
  }
  EXPECT_EQ(player.saved("Coins"), 0);
}

TEST(HouseAdvertising, CardsComeFromTheSecondGameOverAndTheRunIsSavedBeneath) {
  Rig rig({.save = veteran_save(), .real_adverts = true});
  lose_a_battle(rig);
  EXPECT_FALSE(rig.advert_covers_screen());

  lose_a_battle(rig, 700);
  // Comes right after the panel appears, so the card must ignore it. The tap 60 steps later does
  // close the card.
  tap_screen(rig, {0.5, 0.5});
  ASSERT_TRUE(rig.advert_covers_screen()) << "a tap still meant for the battle";
  rig.step(60);
  EXPECT_EQ(rig.saved("Hscore"), 700);
  EXPECT_TRUE(rig.frame().drawn(s_advert_saucers));
  // Aims at the restart button under the card: the tap closes the card, and the missing Transition
  // shows that the button did not act.
  rig.tap<o_restart>();
  EXPECT_FALSE(rig.advert_covers_screen());
  EXPECT_FALSE(rig.game.exists<Transition>()) << "the closing tap fell on the button beneath";

  // With the textures released, the next card has to get its picture back before it is drawn,
  // which the empty loaded_late below checks.
  rig.canvas.release_textures();
  lose_a_battle(rig);
  rig.step(60);
  EXPECT_TRUE(rig.frame().drawn(s_advert_mars));
  EXPECT_THAT(rig.canvas.loaded_late, testing::IsEmpty());
  rig.hit(Key::back);
  EXPECT_FALSE(rig.advert_covers_screen());
  EXPECT_FALSE(rig.game.exists<Transition>());

  // The third game over in a row would be due a card as well, but offline none opens.
  rig.device.online = false;
  lose_a_battle(rig);
  EXPECT_FALSE(rig.advert_covers_screen());
}

// Two pointers and a key are down as the advert opens. The game must see them let go, or they
// would stay held for as long as the advert takes the real releases.
TEST(HouseAdvertising, WhatIsHeldWhenAnAdvertOpensIsLetGoWithoutActing) {
  Viewer player;
  const Vec2 button = player.the<o_currency_buy>().position;
  player.press(button);
  player.press(button, 1);
  player.program().receive(KeyPressed{Key::right});
  player.game.ports.advertising.show_interstitial();
  player.step(60);
  EXPECT_FALSE(player.game.input.pointer().held || player.game.input.touch(1).held);
  EXPECT_FALSE(player.game.input.any_key_held());

  // This release belongs to a press made before the advert opened, so it is not a whole tap.
  player.release(button);
  EXPECT_TRUE(player.advert_covers_screen()) << "only a whole tap closes it";
  player.hit(Key::back);
  EXPECT_EQ(player.dialog(), std::nullopt);
  // The same button works again with a fresh tap, so letting go has not left it stuck.
  player.tap(button);
  EXPECT_EQ(player.dialog(), DialogType::v4vc_pre);
}

TEST(HouseAdvertising, TheOfferAfterAGameOverGivesABoosterThatOutlivesTheLaunch) {
  Rig rig({.display = display_169_m, .save = veteran_save(), .real_adverts = true});
  lose_a_battle(rig);
  rig.step(60);
  rig.tap<o_restart>();
  ASSERT_NE(rig.step_until_in(Screen::bonus_offer), -1);
  rig.step(60);
  rig.tap(rig.game.nth<o_gameover_ad_button>(1)->position);
  rig.step(clip_steps);
  ASSERT_TRUE(rig.the<o_gameover_ad>().rewarded());
  EXPECT_TRUE(rig.the<o_gameover_ad>().available());

  // Built from the stored values alone while the first rig still lives, so the booster must have
  // been saved when it was won, not at shutdown.
  const Rig next_launch({.save = rig.storage.values});
  EXPECT_THAT(next_launch.game.inventory, testing::ElementsAre(*rig.the<o_gameover_ad>().rewarded()));
}

TEST(HouseAdvertising, TheBannerStandsClearOfTheMenusButtonsUntilPlay) {
  for (Vec2 display : {display_43, display_169, display_169_m, Vec2{1080, 1920}, Vec2{3440, 1440}}) {
    Rig rig({.display = display, .real_adverts = true});
    rig.step(10);
    EXPECT_FALSE(rig.frame().drawn(s_advert_banner));
    rig.step_until_in(Screen::main_menu);
    rig.step(200);
    // Done before measuring, so that the banner is checked against the buttons as they stand after
    // this tap.
    rig.tap<o_extra>();
    rig.step(60);

    const auto* call = rig.frame().drawn(s_advert_banner);
    ASSERT_TRUE(call);
    // Turns the sprite's own bounds into room coordinates by the position and scale it was drawn
    // with. The banner must be centred and end at the room's bottom edge, within one unit.
    const Rect banner = Transform(call->position, call->look.scale, 0).bounds(s_advert_banner.bounds);
    EXPECT_NEAR(banner.centre().x, rig.game.room().size.x / 2, 1);
    EXPECT_NEAR(banner.bottom, rig.game.room().size.y, 1);
    for (const o_buttons& button : rig.game.all<o_buttons>()) EXPECT_FALSE(button.touches(banner));
    for (const o_buttons_social& link : rig.game.all<o_buttons_social>()) EXPECT_FALSE(link.touches(banner));

    rig.tap<o_play>();
    EXPECT_FALSE(rig.frame().drawn(s_advert_banner));
  }
}

}  // namespace
}  // namespace tessaryn
