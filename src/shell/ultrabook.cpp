/*
 * A click raises a flag that an alarm lowers again; the upload needs both the cloud enabled and a
 * save file.
 */
#include "shell/ultrabook.h"

namespace tessaryn {

void o_ultrabook::sc_click() {
  clicked = true;
  click_end.set(1);
}

void o_ultrabook::on_game_end() {
  const Ports& ports = world().ports;
  if (ports.game_services.cloud_enabled() && ports.storage.exists()) {
    ports.game_services.share_to_cloud(ports.storage.location());
  }
}

}  // namespace tessaryn
