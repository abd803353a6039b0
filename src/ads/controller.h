// Binds the game to the advertising and analytics clients for the whole launch. It asks for the player's
// consent, sets the adverts up once that is known, and hands the reward for a watched video to whichever
// screen is open.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

struct AdIdentifiers;

class o_ririv : public GameObject {
 public:
  bool video_ready() const;
  // Shows the video if it is ready, and asks for the next.
  void show_video() const;

 private:
  void on_create() override;
  void on_answer(const Answer& answer) override;

  void take_consent(const Answer& answer) const;
  void set_up_adverts() const;
  void take_watched_video();
  void take_closed_video();
  void load_video() const;

  Advertising& client() const { return world().ports.advertising; }
  bool on_ios() const;
  const AdIdentifiers& identifiers() const;

  // While this runs, a close is that of the video just watched.
  Alarm watched{this, [] {}};
};

// On the pre-level screen: opens the dialog whose OK pays for a watched video.
void thank_for_video(Game& game);

// The moment before the shop's video, for a client that needs the sound prepared. Ours does not.
inline void sc_set_audio_alarm() {}

}  // namespace tessaryn
