/*
 * Plays the bonus offer against scripted answers of the advertising service, from the first tap to
 * the booster in the save file. `OfferRig` opens the offer with a video ready and steps until the
 * panel rests. From there a test taps through `say`, feeds answers through `deliver`, and reads
 * the outcome from the panel, the storage or the recorded frame.
 */
#include "ads/bonus_offer.h"

#include <gmock/gmock.h>

#include "ads/answers.h"
#include "assets/fonts.h"

namespace tessaryn {
namespace {

using testing::ElementsAre;
using Reply = o_gameover_ad_button::Reply;

std::string stack_key(int type) { return "Stack" + std::to_string(type); }

// A save in which each of these stacks holds 99, at which no further prize of that type is drawn.
SaveValues full(std::initializer_list<int> types) {
  SaveValues save;
  for (int type : types) save[stack_key(type)] = 99;
  return save;
}

class OfferRig : public Rig {
 public:
  explicit OfferRig(const SaveValues& save = {}, Vec2 display = display_43)
      : Rig({.screen = Screen::bonus_offer, .display = display, .save = save}) {
    game.next_room = Screen::prelevel;
    advertising.video_ready = true;
    step_until([&] { return offer().at_rest(); });
  }

  o_gameover_ad& offer() const { return the<o_gameover_ad>(); }
  // Finds the button by its reply and not by its label: the yes button also serves as OK once a
  // prize is won.
  void say(Reply reply) {
    tap(game.first<o_gameover_ad_button>([&](auto& button) { return button.reply == reply; })->position);
  }

  // How often each type comes in so many offers, each made to the stock of the save file.
  std::map<int, int> prizes_of(int offers) {
    const SaveValues save = storage.values;
    std::map<int, int> wins;
    for (int i = 0; i < offers; ++i) {
      // The order matters: storage is put back first, progress is built from it, and only then is
      // the room entered. Otherwise the prizes would pile up and fill the stacks during a long
      // count.
      storage.values = save;
      game.progress = Progress(storage);
      enter(Screen::bonus_offer);
      deliver(*this, video_watched);
      ++wins[static_cast<int>(*offer().rewarded())];
    }
    return wins;
  }
};

TEST(BonusOffer, AWatchedVideoWinsOneBoosterThatIsSavedBeforeOk) {
  for (Vec2 display : every_display) {
    OfferRig rig({}, display);
    EXPECT_TRUE(rig.frame().drawn("?"));
    rig.say(Reply::yes);
    rig.say(Reply::yes);
    rig.say(Reply::no);
    EXPECT_EQ(rig.advertising.calls["show_rewarded_video"], 1) << "the buttons wait for the outcome";
    EXPECT_EQ(rig.advertising.calls["load_rewarded_video"], 1);

    // The video is reported as watched twice, yet the save must hold a single stack with a single
    // booster. Comparing the whole map also shows that nothing else was written.
    for (const Answer& answer : {video_watched, video_watched, video_closed}) deliver(rig, answer);
    const BoosterType won = *rig.offer().rewarded();
    EXPECT_EQ(rig.storage.values, (SaveValues{{stack_key(static_cast<int>(won)), 1}}));
    EXPECT_TRUE(rig.frame().drawn("OK"));
    EXPECT_FALSE(rig.frame().drawn("NO"));
    EXPECT_THAT(rig.canvas.loaded_late, testing::IsEmpty());

    rig.say(Reply::yes);
    ASSERT_NE(rig.step_until_in(Screen::loading), -1);
    ASSERT_NE(rig.step_until_in(Screen::prelevel), -1);
    EXPECT_THAT(rig.game.inventory, ElementsAre(won));
  }
}

TEST(BonusOffer, ALateCloseLeavesThePrizeWaitingForOk) {
  OfferRig rig;
  rig.say(Reply::yes);
  deliver(rig, video_watched);
  // The waits on both sides of the close give the offer time to end by itself, which it must not
  // do before the tap on OK.
  rig.step(200);
  deliver(rig, video_closed);
  rig.step(200);
  ASSERT_EQ(rig.game.screen(), Screen::bonus_offer);
  EXPECT_EQ(rig.game.inventory.size(), 1u);
  rig.say(Reply::yes);
  EXPECT_NE(rig.step_until_in(Screen::prelevel), -1);
}

TEST(BonusOffer, EndsEmptyHandedOnNoOrOnAVideoClosedEarly) {
  OfferRig refused;
  // Without a video, yes shows nothing and leaves the offer open for the no that follows.
  refused.advertising.video_ready = false;
  refused.say(Reply::yes);
  EXPECT_EQ(refused.advertising.calls["show_rewarded_video"], 0);
  refused.say(Reply::no);

  OfferRig cut_short;
  cut_short.say(Reply::yes);
  deliver(cut_short, video_closed);

  for (OfferRig* rig : {&refused, &cut_short}) {
    EXPECT_NE(rig->step_until_in(Screen::prelevel), -1);
    EXPECT_EQ(rig->storage.writes, 0);
  }
}

TEST(BonusOffer, DrawsOnlyFromStacksWithRoom) {
  using testing::Key;
  const std::map<int, int> wins = OfferRig().prizes_of(2000);
  EXPECT_THAT(wins, ElementsAre(Key(0), Key(1), Key(2), Key(3), Key(4), Key(7), Key(9), Key(13)));
  // Seven types are equally likely and type 13 is rarer: 7 × 271 + 100 makes 1997, close to the
  // 2000 offers.
  for (const auto& [type, count] : wins) EXPECT_NEAR(count, type == 13 ? 100 : 271, 45) << type;

  EXPECT_THAT(OfferRig(full({0, 1, 2, 3, 4, 7, 9})).prizes_of(100), ElementsAre(Key(13)));
  EXPECT_THAT(OfferRig(full({0, 1, 3, 4, 7, 13})).prizes_of(200), ElementsAre(Key(2), Key(9)));
}

TEST(BonusOffer, LeavesTheStockSoundWhateverTheSaveFileHeld) {
  // All other stacks are full, so only this one could take the prize. At 99 or far above, the
  // stock stays as it is; 98.5 ends at 99 and not at 99.5; -5 counts as empty and ends at 1.
  for (const auto& [before, after] : {std::pair{99.0, 99.0}, {98.5, 99}, {-5, 1}, {1e300, 1e300}}) {
    SaveValues save = full({0, 1, 2, 3, 4, 7, 9});
    save["Stack13"] = before;
    OfferRig rig(save);
    deliver(rig, video_watched);
    EXPECT_EQ(rig.saved("Stack13"), after);
  }
}

TEST(BonusOffer, TheYellowWordsStandInTheirGaps) {
  OfferRig rig;
  for (const char* word : {"Booster", "\"OK\""}) {
    // Carries a box measured in the font over to the frame, by the position and scale of the call
    // that drew the text.
    const auto covered = [](const RecordingCanvas::TextCall& call, const Rect& part) {
      return Transform(call.position, call.look.scale, 0).bounds(part);
    };
    const auto* yellow = rig.frame().drawn(word);
    ASSERT_TRUE(yellow);
    // Relies on the message being the text drawn directly before the yellow word.
    const auto& message = *(yellow - 1);
    const Rect gap = covered(message, text_gap(f_product_description_ipad, message.text, message.look.align));
    const Rect ink = covered(*yellow, text_bounds(f_product_description_ipad, word, yellow->look.align));
    EXPECT_LT(ink.right, gap.right - 4) << word;
    EXPECT_NEAR(ink.centre().x, gap.centre().x, 12) << word;
    EXPECT_NEAR(ink.top, gap.top, 1) << word;
    // Changes the message for the next pass: "Booster" is looked up before the video is watched,
    // "OK" after it.
    deliver(rig, video_watched);
  }
}

}  // namespace
}  // namespace tessaryn
