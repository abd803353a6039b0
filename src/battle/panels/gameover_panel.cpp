/*
 * Ends a run: raises the panel, stores the results when it has come to rest, and draws them. The
 * figures are read from the level bar and the level at each draw, so both must exist for as long
 * as the panel does. An alarm calls the medallion shortly after the save.
 */
#include "battle/panels/gameover_panel.h"

#include "ads/interstitial.h"
#include "assets/fonts.h"
#include "assets/sprites/currency.h"
#include "assets/sprites/panels.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/panels/gameover_bonus.h"
#include "battle/panels/panel_buttons.h"

namespace tessaryn {
namespace {

constexpr int medallion_delay = 6;
constexpr Vec2 medallion_offset{466, -46};

constexpr Colour title_colour{236, 67, 44};
constexpr Colour score_label_colour{132, 255, 248};
constexpr Colour label_colour{3, 193, 205};
constexpr Colour value_colour{0, 253, 38};

constexpr double score_row = -200;
constexpr double cogs_row = -90;
constexpr double plasma_row = -10;
constexpr double time_row = 70;
constexpr double level_row = 150;
constexpr double hscore_row = 230;

}  // namespace

// Hides the base's version, which scales the half height; here it is unscaled. resting_height
// starts its strides from this same point, so the two must change together.
Vec2 o_gameover_panel::below_room(const Layout& layout) {
  return {layout.room_size().x / 2, layout.room_size().y + s_pause_panel.height() / 2};
}

void o_gameover_panel::on_create() {
  // The count goes up before the network is tested, so games played offline count too. The first
  // one counted brings no advert.
  if (++game().played > 1 && world().ports.device.network_connected()) {
    for (o_admob& adverts : all<o_admob>()) adverts.show_interstitial();
  }
  BattlePanel::on_create();
  attach<o_pause_home>(lower_left());
  attach<o_restart>(lower_right());
  rise(f(pace));
}

void o_gameover_panel::on_rest() {
  BattlePanel::on_rest();
  save_run();
  // A run that ended on level 1 gets no medallion. The alarm has to follow save_run, which
  // replaces the coin and plasma balances: a bonus paid before it would be lost.
  if (first<o_levelbar>()->level > 1) bonus_due.set(medallion_delay);
}

// Must run once for each run, because the lifetime totals are added to and a second call would
// count the run twice. The balances, by contrast, are replaced by the bar's counts, and records
// change only when beaten.
void o_gameover_panel::save_run() {
  const o_levelbar& bar = *first<o_levelbar>();
  const o_level& battle = *first<o_level>();
  const ExtraReward extra = extra_reward(bar.level, bar.score);

  std::vector<SavedValue> changes;
  // Updates the value in memory and gathers it, so that all changes go to the save file in one
  // call.
  const auto store = [&](Saved& saved, double value) {
    saved = value;
    changes.push_back(saved);
  };
  Progress& kept = progress();
  store(kept.plasma, bar.plasma_count);
  if (bar.score > kept.hscore) store(kept.hscore, bar.score);
  store(kept.coins, bar.coin_count);
  store(kept.aliens_killed, kept.aliens_killed + battle.alien_kill_count);
  store(kept.total_cogs, kept.total_cogs + battle.coins + (extra.in_plasma ? 0 : extra.amount));
  store(kept.total_plasma, kept.total_plasma + battle.plasma + (extra.in_plasma ? extra.amount : 0));
  // The level on which the run ended is not credited: ending on 8 records 7.
  if (bar.level - 1 > kept.top_level) store(kept.top_level, bar.level - 1);
  // Clips the counter to its cap. The explicit double is needed because min cannot deduce one type
  // from a Saved and a number.
  store(kept.ac_bh_count, std::min<double>(kept.ac_bh_count, ac_bh_count_cap));
  store(kept.ac_nu_count, std::min<double>(kept.ac_nu_count, ac_nu_count_cap));
  store(kept.ac_tesla_count, std::min<double>(kept.ac_tesla_count, ac_tesla_count_cap));
  store(kept.merchant_count, std::min<double>(kept.merchant_count, merchant_count_cap));
  game().save(changes);
}

void o_gameover_panel::call_medallion() { create<o_gameover_bonus>(position + f(medallion_offset)); }

void o_gameover_panel::draw(Painter& painter) const {
  const o_levelbar& bar = *first<o_levelbar>();
  draw_plate(painter, f_level_ipad, "Game Over", 0.9, title_colour);

  write(painter, f_level_ipad, "Score: ", {-10, score_row},
        {.align = align::right, .scale = 0.85, .colour = score_label_colour});
  write(painter, f_prelevel_coins_ipad, number_text(bar.score), {0, score_row},
        {.align = align::left, .scale = 0.9, .colour = value_colour});
  draw_line(painter, {-20, -150});

  draw_label(painter, "Cogs: ", cogs_row);
  draw_picture(painter, s_coin_cost_ipad, {10, cogs_row}, {.scale = 0.8});
  draw_value(painter, number_text(bar.coin_count), {56, cogs_row});

  draw_label(painter, "Plasma: ", plasma_row);
  draw_picture(painter, s_plasma_cost_ipad, {10, plasma_row}, {.scale = 0.7});
  draw_value(painter, number_text(bar.plasma_count), {56, plasma_row});

  draw_label(painter, "Time: ", time_row);
  draw_time(painter, time_row);

  draw_label(painter, "Level: ", level_row);
  draw_value(painter, number_text(bar.level), {0, level_row});

  draw_label(painter, "Hi-Score: ", hscore_row);
  // Read from the progress, so a new record appears here once save_run has stored it, not while
  // the panel rises.
  draw_value(painter, number_text(progress().hscore), {0, hscore_row});
}

void o_gameover_panel::draw_label(Painter& painter, std::string_view label, double y) const {
  write(painter, f_level_ipad, label, {-30, y},
        {.align = align::right, .scale = 0.7, .colour = label_colour});
}

void o_gameover_panel::draw_value(Painter& painter, std::string_view value, Vec2 offset) const {
  write(painter, f_prelevel_coins_ipad, value, offset,
        {.align = align::left, .scale = 0.8, .colour = value_colour});
}

void o_gameover_panel::draw_time(Painter& painter, double y) const {
  const o_level& battle = *first<o_level>();
  // Pads a single digit: 7 becomes 07, while 75 stays as it is.
  const auto two_digits = [](int number) { return (number < 10 ? "0" : "") + number_text(number); };
  const std::string minutes = two_digits(battle.minutes) + " :";
  draw_value(painter, minutes, {0, y});
  // Measured at full size and drawn smaller, which leaves a gap after the colon.
  draw_value(painter, two_digits(battle.seconds), {text_width(f_prelevel_coins_ipad, minutes), y});
}

}  // namespace tessaryn
