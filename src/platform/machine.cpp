#include "platform/machine.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/advert_layer.h"
#include "platform/baked_files.h"
#include "platform/complaints.h"
#include "platform/frame_pacer.h"
#include "platform/ini_storage.h"
#include "platform/input_translator.h"
#include "platform/offline_services.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_device.h"
#include "platform/sdl_mixer.h"

namespace tessaryn {
namespace {

// A hang-up, as when the terminal that started the game goes, ends it as SIGTERM and SIGINT do: the
// handler only leaves word for the loop.
std::atomic<bool> hung_up = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void end_on_hang_up() {
  struct sigaction before {};
  sigaction(SIGHUP, nullptr, &before);
  // Started under nohup, the game goes on ignoring it.
  if (before.sa_handler != SIG_DFL) return;
  struct sigaction on_hang_up {};
  on_hang_up.sa_handler = [](int) { hung_up = true; };
  on_hang_up.sa_flags = SA_RESTART;
  sigemptyset(&on_hang_up.sa_mask);
  sigaction(SIGHUP, &on_hang_up, nullptr);
}

}  // namespace

struct Machine::Parts {
  Parts(const std::filesystem::path& save_file, std::string_view save_section)
      : storage(save_file, std::string(save_section)) {}

  void handle_events(Program& program, InputTranslator& input);

  IniStorage storage;
  Window window;
  SdlCanvas canvas{window};
  SdlDevice device{window};
  SdlMixer mixer;
  HouseAdvertising advertising{canvas, device};
  OfflineAnalytics analytics;
  OfflineGameServices game_services;
  OfflineNotifications notifications;
};

void Machine::Parts::handle_events(Program& program, InputTranslator& input) {
  if (hung_up.exchange(false)) program.end();
  for (SDL_Event event; !program.ended() && SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: program.end(); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: canvas.recover_from_device_loss(); break;
      default: input.translate(event, window.size());
    }
  }
}

Machine::Machine(std::string_view app_folder, std::string_view save_file_name,
                 std::string_view save_section) {
  // A limit on the size of files is to fail a save, not to kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // Nor is a complaint into a pipe that nobody reads. Caught rather than ignored, so that a browser
  // started for a link gets the default back.
  std::signal(SIGPIPE, [](int) {});
  end_on_hang_up();
  // SDL's own messages are complaints too, so that they cannot hold up the game either.
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) { complain(message); },
                           nullptr);
  SDL_SetHint(SDL_HINT_APP_NAME, std::string(app_folder).c_str());
  require_baked_files();
  parts_ = std::make_unique<Parts>(save_file_path(app_folder, save_file_name), save_section);
}

Machine::~Machine() {
  parts_.reset();
  SDL_Quit();
}

Ports Machine::ports() {
  Parts& p = *parts_;
  return {p.canvas,      p.mixer,     p.storage,       p.device,
          p.advertising, p.analytics, p.game_services, p.notifications};
}

void Machine::run(Program& game) {
  AdvertLayer program(game, parts_->advertising);
  InputTranslator input(program, [this](Vec2 place) { return parts_->canvas.place_on_screen(place); });
  FramePacer pacer;
  while (!program.ended()) {
    const int steps = pacer.steps_due(std::chrono::steady_clock::now().time_since_epoch());
    if (steps == 0) {
      std::this_thread::sleep_for(pacer.time_to_next_step());
      continue;
    }
    parts_->handle_events(program, input);
    for (int step = 0; step < steps && !program.ended(); ++step) program.step();
    if (!program.ended()) program.draw();
  }
  // However the game ended, what could not be saved while it ran gets one more try.
  parts_->storage.flush();
}

}  // namespace tessaryn
