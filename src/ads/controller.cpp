/*
 * Starts the advertising client, then lets its answers drive the rest. No banner, interstitial or
 * video is requested here until the consent answer has been accepted. After that a video is
 * requested again whenever one is shown or reported watched, and when one closes outside the
 * watched window.
 */
#include "ads/controller.h"

#include "ads/bonus_offer.h"
#include "settings/ad_identifiers.h"
#include "shop/dialog.h"

namespace tessaryn {
namespace {

constexpr int closing_window = 60;
constexpr int banner_size_kind = 1;
constexpr double music_gain_after_video = 0.7;

}  // namespace

void o_ririv::on_create() {
  persistent = true;
  client().initialise(identifiers().interstitial_mixed, identifiers().admob_id);
  client().request_consent({.publisher_id = std::string(identifiers().publisher_id),
                            .privacy_address = std::string(identifiers().privacy_address),
                            .offer_personalised = true,
                            .offer_non_personalised = true,
                            .offer_ad_free = false});
}

void o_ririv::on_answer(const Answer& answer) {
  if (!answer.is("id", Advertising::answer_id)) return;
  if (answer.is("type", "consent_status")) take_consent(answer);
  else if (answer.is("type", "rewardedvideo_watched")) take_watched_video();
  else if (answer.is("type", "rewardedvideo_adclosed")) take_closed_video();
}

void o_ririv::take_consent(const Answer& answer) const {
  // After an error, what the player has allowed before still holds.
  bool personalised = client().personalised_allowed();
  if (!answer.has("error")) {
    personalised = answer.is("status", on_ios() ? "personalized" : "PERSONALIZED");
    // A status that is neither of the two known words leaves the stored choice alone and sets up
    // no adverts.
    if (!personalised && !answer.is("status", on_ios() ? "non_personalized" : "NON_PERSONALIZED")) return;
    client().allow_personalised(personalised);
  }
  // Analytics depends on personalised consent, while the adverts below are set up with either
  // choice. After an error with an earlier yes, both go ahead.
  if (personalised) {
    world().ports.analytics.initialise(identifiers().analytics_key, identifiers().analytics_secret);
  }
  set_up_adverts();
}

void o_ririv::set_up_adverts() const {
  client().add_banner(identifiers().banner_id, banner_size_kind);
  // The banner is centred along the bottom edge: on a 1000 by 2000 display, one of 320 by 50 goes
  // to {340, 1950}.
  const Vec2 spare = world().ports.device.display_size() - client().banner_size();
  client().move_banner({spare.x / 2, spare.y});
  client().load_interstitial();
  load_video();
}

void o_ririv::take_watched_video() {
  // Set before the reward is handed out, so that a close arriving within the next 60 steps is not
  // taken for an abandoned video.
  watched.set(closing_window);
  load_video();
  if (game().screen() == Screen::prelevel) thank_for_video(game());
  for (o_gameover_ad& offer : all<o_gameover_ad>()) offer.sc_give_reward_bonus_offer();
}

void o_ririv::take_closed_video() {
  // Stopping the alarm uses up the window, and the next close counts as its own event. No load is
  // needed, since take_watched_video() has already asked for one.
  if (watched.running()) return watched.stop();
  load_video();
  for (o_gameover_ad& offer : all<o_gameover_ad>()) {
    // However late the close of a watched video comes, its booster waits for OK.
    if (offer.available() && !offer.rewarded()) offer.close();
  }
}

bool o_ririv::video_ready() const { return client().rewarded_video_status() == "Ready"; }

void o_ririv::show_video() const {
  // Checked here as well, because o_gameover_ad::ask_for_video() calls this whether or not a video
  // is ready.
  if (!video_ready()) return;
  client().show_rewarded_video();
  load_video();
}

void o_ririv::load_video() const { client().load_rewarded_video(identifiers().rewarded_id); }

bool o_ririv::on_ios() const { return world().ports.device.operating_system() == OperatingSystem::ios; }

const AdIdentifiers& o_ririv::identifiers() const { return on_ios() ? ios_identifiers : other_identifiers; }

void thank_for_video(Game& game) {
  game.audio.fade_music(music_gain_after_video);
  sc_dialog_prelevel_ipad(game, DialogType::v4vc_post);
}

}  // namespace tessaryn
