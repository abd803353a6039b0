/*
 * The first object measures the display, fixes the layout and moves on to the logo room. There the
 * second object prepares the device, loads the progress and creates the helpers, while its alarms
 * sign in, warm up the main menu's textures and finally start the fade out.
 */
#include "shell/start_up.h"

#include "ads/controller.h"
#include "ads/second_network.h"
#include "assets/sprites/effects.h"
#include "assets/sprites/logo.h"
#include "shell/transition_in.h"
#include "shell/ultrabook.h"
#include "shell/view_port.h"
#include "shell/warm_up.h"

namespace tessaryn {
namespace {

constexpr int logo_steps = 150;
constexpr int sign_in_step = 6;
constexpr int first_batch_step = 10;
constexpr int batch_interval = 40;
constexpr int mixer_channels = 128;
constexpr double particle_depth = 13;

}  // namespace

void o_optimizer::on_create() {
  persistent = true;
  const Vec2 display = world().ports.device.display_size();
  // Must come before the canvas calls, which read the layout, and before `go_to`, which takes the
  // logo room's name and size from it.
  game().layout = Layout::for_display(display);
  world().ports.canvas.set_surface_size(layout().surface_size(display));
  world().ports.canvas.set_sprite_scale(layout().factor());
  create<o_chartboost>(position);
  game().go_to(Screen::logo);
}

void obj_logo_init::on_create() {
  create<o_transition_in>(position);
  logo_end.set(logo_steps);
  sign_in_time.set(sign_in_step);
  next_batch.set(first_batch_step);

  set_up_device();
  world().reseed();
  // The inventory is drawn from the stock, so the save file has to be read first.
  progress() = Progress(world().ports.storage);
  game().sc_inventory();

  world().particle_system.depth = particle_depth;
  effects().set_up({&s_fx_puff, &s_fx_blast, &s_fx_ring, &s_fx_star, &s_fx_ember}, f(1));

  create<o_view_port>({});
  create<o_ultrabook>(position);
  create<o_ririv>(position);
}

void obj_logo_init::set_up_device() const {
  Device& device = world().ports.device;
  device.set_caption("Tessaryn");
  device.report_taps_plainly();
  device.keep_screen_awake();
  device.hide_system_bars();
  world().ports.mixer.set_channel_count(mixer_channels);
}

void obj_logo_init::sign_in() const {
  const Ports& ports = world().ports;
  if (ports.device.operating_system() == OperatingSystem::ios) ports.game_services.sign_in();
}

void obj_logo_init::run_batch() {
  warm_up(game(), Screen::main_menu, batch, main_menu_batches);
  // Batches run at steps 10, 50, 90 and so on. The loading room goes on from `logo_room_batches`,
  // so both rooms must split the menu by the same `main_menu_batches`, or textures would be
  // skipped or done twice.
  if (++batch < logo_room_batches) next_batch.set(batch_interval);
}

void obj_logo_init::on_step() {
  if (input().pressed(Key::back)) world().quit();
}

void obj_logo_init::draw(Painter& painter) const {
  painter.rectangle(Rect::at({}, room_size()), colours::white, 1, Blend::none);
  painter.sprite(s_logo, room_centre(), {.scale = f(1)});
}

}  // namespace tessaryn
