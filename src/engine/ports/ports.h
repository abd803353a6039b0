// Everything that the engine asks of the world outside. The platform fills it for a real machine,
// tests with stand-ins that record.
#pragma once

#include "engine/ports/canvas.h"
#include "engine/ports/device.h"
#include "engine/ports/mixer.h"
#include "engine/ports/services.h"
#include "engine/ports/storage.h"

namespace tessaryn {

struct Ports {
  Canvas& canvas;
  Mixer& mixer;
  Storage& storage;
  Device& device;
  Advertising& advertising;
  Analytics& analytics;
  GameServices& game_services;
  Notifications& notifications;
};

}  // namespace tessaryn
