/*
 * Feeds scripted answers to the game and counts what it asks of the advertising and analytics
 * services in return. `deliver` queues an answer and runs one step, so the counters can be read
 * straight afterwards. The tests go from consent through the reloading of videos and the reward in
 * the shop to the banner on the way out of a battle, and end with a second video service, whose
 * answer has another form.
 */
#include <gtest/gtest.h>

#include "ads/answers.h"
#include "ads/dormant/video_networks.h"
#include "ads/interstitial.h"
#include "ads/usage_counter.h"
#include "shop/shopper.h"

namespace tessaryn {
namespace {

// The default id is the one that the video answers carry too; one case below passes another id to
// show that such an answer changes nothing.
Answer consent(const std::string& key, const std::string& word, double id = 9817) {
  return {{{"id", id}, {"type", "consent_status"}, {key, word}}};
}

TEST(AdController, ConsentDecidesWhatStarts) {
  using enum OperatingSystem;
  const struct {
    const char* what;
    OperatingSystem system;
    Answer answer;
    // `allowed_before` is the stored permission when the answer comes, and the three after it are
    // what must hold afterwards. An error starts the adverts in either case, but analytics only
    // where permission was already stored.
    bool allowed_before;
    bool adverts, analytics, allowed;
  } cases[]{
      {"personalised", android, consent("status", "PERSONALIZED"), false, true, true, true},
      {"personalised on iOS", ios, consent("status", "personalized"), false, true, true, true},
      {"withdrawn", android, consent("status", "NON_PERSONALIZED"), true, true, false, false},
      {"withdrawn on iOS", ios, consent("status", "non_personalized"), true, true, false, false},
      {"another system's word", ios, consent("status", "PERSONALIZED"), false, false, false, false},
      {"an unknown word", android, consent("status", "UNKNOWN"), true, false, false, true},
      {"an error", android, consent("error", "no form"), false, true, false, false},
      {"an error after consent", android, consent("error", "no form"), true, true, true, true},
      {"another service's id", android, consent("status", "PERSONALIZED", 1), false, false, false, false},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.what);
    Rig rig({.system = given.system});
    rig.advertising.personalised = given.allowed_before;
    deliver(rig, given.answer);
    for (const char* request : {"add_banner", "load_interstitial", "load_rewarded_video"}) {
      // A count is compared with a bool, so true demands exactly one request and false none.
      EXPECT_EQ(rig.advertising.calls[request], given.adverts) << request;
    }
    EXPECT_EQ(rig.services.analytics_starts, given.analytics);
    EXPECT_EQ(rig.advertising.personalised, given.allowed);
  }
}

TEST(AdController, AsksOnceLoadsNothingUnansweredAndTakesLateAndRepeatedAnswers) {
  Rig rig({.display = display_169});
  ASSERT_NE(rig.step_until_in(Screen::main_menu), -1);
  // The whole map is compared, so a single load or banner before the answer would fail here.
  EXPECT_EQ(rig.advertising.calls, (std::map<std::string, int>{{"initialise", 1}, {"request_consent", 1}}));

  deliver(rig, consent("error", "timed out"));
  deliver(rig, consent("status", "PERSONALIZED"));
  // Both answers add a banner, while analytics starts once for the two together.
  EXPECT_EQ(rig.advertising.calls["add_banner"], 2);
  EXPECT_EQ(rig.services.analytics_starts, 1);
  EXPECT_EQ(rig.advertising.banner_corner, (Vec2{1280, 1750})) << "in the display's pixels, not the room's";
}

TEST(AdController, OnlyTheCloseOfAVideoJustWatchedLoadsNoOther) {
  for (const auto& [steps_between, loads] : {std::pair{59, 1}, {61, 2}}) {
    Rig rig({.screen = Screen::main_menu});
    deliver(rig, video_watched);
    // `deliver` runs a step of its own, so 58 steps here put the close 59 steps after the video.
    // At 59 the close adds no load to the first; at 61 it adds one.
    rig.step(steps_between - 1);
    deliver(rig, video_closed);
    EXPECT_EQ(rig.advertising.calls["load_rewarded_video"], loads);
    // The close that belongs to the watched video has been used up, so this one loads another in
    // both cases.
    deliver(rig, video_closed);
    EXPECT_EQ(rig.advertising.calls["load_rewarded_video"], loads + 1);
    EXPECT_EQ(rig.storage.writes, 0) << "the menu has no reward to give";
  }
}

TEST(AdController, AVideoReportedTwiceInTheShopPaysAndCountsOnce) {
  for (bool counted : {true, false}) {
    Shopper player({{"analytics", 4}});
    // Without `o_flurry` the count in the save stays at 4, but the coins must be paid all the
    // same.
    if (!counted) player.the<o_flurry>().destroy();
    deliver(player, video_watched);
    deliver(player, video_watched);
    EXPECT_EQ(player.mixer.loop_of(mu_shop)->gain, 0.7);
    player.step(settling_steps);
    player.agree();
    // One agreement leaves no dialog open, so the second report has not queued another reward.
    EXPECT_EQ(player.dialog(), std::nullopt);
    EXPECT_EQ(player.saved("Coins"), 15);
    EXPECT_EQ(player.saved("analytics"), counted ? 5 : 4);
  }
}

// Leaves a battle by way of `Exit` and tells whether the banner was gone by the time the room
// changed. `offer` sets two conditions at once: a video is ready and the run has ended.
template <class Exit>
bool hides_banner(bool after_interstitial, bool offer) {
  Rig rig({.screen = Screen::level, .save = veteran_save()});
  rig.advertising.banner_shown = true;
  rig.advertising.video_ready = rig.game.run_ended = offer;
  rig.the<o_admob>().enabled = after_interstitial;
  rig.game.create<Exit>({});
  rig.step_until([&] { return rig.game.screen() != Screen::level; });
  return !rig.advertising.banner_shown;
}

TEST(Interstitial, TheWayOutOfABattleHidesTheBannerAfterOne) {
  EXPECT_TRUE(hides_banner<o_transition_retry>(true, false));
  EXPECT_FALSE(hides_banner<o_transition_retry>(false, true));
  EXPECT_TRUE(hides_banner<o_transition_home>(true, true));
  EXPECT_FALSE(hides_banner<o_transition_home>(true, false));
}

TEST(OtherVideoService, PaysOnTheFullResolutionPrelevelScreenAndEndsElsewhere) {
  for (Vec2 display : {display_43, display_169_m}) {
    Shopper player({}, display);
    player.game.create<o_adcolony>({});
    deliver(player, video_closed);
    EXPECT_TRUE(player.game.exists<o_adcolony>());
    deliver(player, {{{"finishState", 202.0}}});
    // Only the first display gives the full-resolution screen. There the reward dialog opens and
    // the instance stays; on the other no dialog opens and the instance is gone.
    EXPECT_EQ(player.dialog() == DialogType::v4vc_post, display == display_43);
    EXPECT_EQ(player.game.exists<o_adcolony>(), display == display_43);
  }
}

}  // namespace
}  // namespace tessaryn
