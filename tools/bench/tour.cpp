/*
 * Leads the test player through the menu, the story, the shop and a battle, and times the frames
 * drawn there. Each visit first travels to its screen and then does its work inside `watch`, which
 * raises a flag. The hook that runs after every step draws a frame only while that flag is up, so
 * the travelling costs no drawing and leaves no times.
 */
#include "bench/tour.h"

#include "battle/level.h"
#include "harness/player/saves.h"
#include "platform/offscreen_display.h"
#include "screens/menu/buttons.h"
#include "shop/prelevel_buttons.h"
#include "shop/shop_panel.h"
#include "shop/shop_tabs.h"

namespace tessaryn {
namespace {

constexpr int watched_wave = 20;
constexpr int looking_steps = 240;
constexpr int scrolling_steps = 40;
constexpr int tab_count = 4;
constexpr Vec2 scroll_reach{0, 200};

}  // namespace

Tour::Tour(Mixer* mixer)
    : rig_({.display = display_169_m, .save = rich_save(1), .real_renderer = true, .mixer = mixer}) {
  // The hook holds `this`, so a Tour has to stay where it was built.
  rig_.after_step = [this] {
    keep_alive(rig_.game);
    if (watching_) draw_frame();
  };
}

void Tour::visit_menu() {
  traveller_.go_on_to(Screen::main_menu);
  watch([&] {
    rig_.step(2 * looking_steps);
    rig_.tap<o_settings>();
    rig_.step(looking_steps);
  });
}

void Tour::visit_story() {
  for (Screen page : {Screen::story1, Screen::story2}) {
    traveller_.go_on_to(page);
    watch([&] { rig_.step(looking_steps); });
  }
}

void Tour::visit_shop() {
  traveller_.go_on_to(Screen::prelevel);
  watch([&] {
    rig_.step(looking_steps);
    rig_.tap<o_prelevel_shop_ipad>();
    rig_.step(looking_steps);
    const Vec2 list = rig_.the<o_shop_panel_ipad>().list().window().centre();
    for (int tab = 0; tab < tab_count; ++tab) {
      rig_.tap(rig_.game.nth<o_parent_tabs_ipad>(tab)->box().centre());
      rig_.drag(list + scroll_reach, list - scroll_reach, scrolling_steps);
      rig_.step(scrolling_steps);
    }
  });
}

void Tour::fight_wave_20() {
  traveller_.go_on_to(Screen::prelevel);
  traveller_.load_boxes();
  traveller_.go_on_to(Screen::level);
  Player player(rig_);
  player.fight(watched_wave);
  // The fight returns as soon as the bar shows wave 20, so the cooldown is waited out before any
  // frame is timed.
  rig_.step_until([&] { return !rig_.the<o_level>().cooldown; });
  watch([&] { require(player.fight(watched_wave + 1).wave > watched_wave, "the battle was lost"); });
}

std::size_t Tour::textures_loaded_late() const { return rig_.display().statistics().loaded_late.size(); }

void Tour::watch(const std::function<void()>& visit) {
  watching_ = true;
  visit();
  watching_ = false;
}

void Tour::draw_frame() {
  frames.time([&] {
    rig_.game.draw();
    // Reading a pixel back makes the driver finish the frame; without it only the handing over of
    // commands might be timed.
    rig_.display().pixel(0, 0);
  });
  // Called after the timing has ended, so its own work is not counted.
  if (after_frame) after_frame();
}

}  // namespace tessaryn
