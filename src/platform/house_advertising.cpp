#include "platform/house_advertising.h"

#include <utility>

#include "assets/sprites/adverts.h"
#include "platform/house_adverts.h"

namespace tessaryn {
namespace {

// A card opens in the heat of a battle: the taps still meant for that must not close it unseen.
constexpr int card_deaf_steps = 30;
// The launch does not wait for the pictures: they are loaded once the logo has faded in.
constexpr int loading_delay = 30;

}  // namespace

void HouseAdvertising::initialise(std::string_view, std::string_view) { steps_to_loading_ = loading_delay; }

// An advert can open in the middle of any screen, so the pictures stay loaded.
void HouseAdvertising::load_pictures() {
  for (const Sprite* sprite : adverts_sprites) canvas_.keep(*sprite);
}

void HouseAdvertising::request_consent(const ConsentRequest&) {
  const bool ios = device_.operating_system() == OperatingSystem::ios;
  answer("consent_status").values["status"] = ios ? "non_personalized" : "NON_PERSONALIZED";
}

Vec2 HouseAdvertising::banner_size() const { return house_adverts::banner_size(device_.display_size()); }

// The screen need not fill the display, so what is kept is how far toward each edge the banner stands.
void HouseAdvertising::move_banner(Vec2 corner) {
  banner_place_ = corner / (device_.display_size() - banner_size());
}

void HouseAdvertising::show_interstitial() { open(Kind::card, card_loaded_); }

void HouseAdvertising::show_rewarded_video() { open(Kind::clip, clip_loaded_); }

void HouseAdvertising::open(Kind kind, bool& loaded) {
  if (!cover_ && std::exchange(loaded, false)) cover_ = Cover{kind};
}

void HouseAdvertising::close() {
  if (cover_->kind == Kind::clip) answer("rewardedvideo_adclosed");
  else ++cards_shown_;
  cover_.reset();
}

void HouseAdvertising::step() {
  if (steps_to_loading_ > 0 && --steps_to_loading_ == 0) load_pictures();
  if (banner_shown_) banner_age_ = (banner_age_ + 1) % house_adverts::banner_round_steps();
  if (!cover_) return;
  ++cover_->age;
  if (cover_->kind == Kind::clip && cover_->age == house_adverts::clip_steps) {
    answer("rewardedvideo_watched");
    close();
  }
}

void HouseAdvertising::receive(const InputEvent& event) {
  if (!cover_) return;
  if (const auto* key = std::get_if<KeyPressed>(&event)) {
    if (key->key == Key::back) close();
  } else if (const auto* press = std::get_if<PointerPressed>(&event)) {
    if (closes_at(press->place)) cover_->closing_point = press->point;
  } else if (const auto* release = std::get_if<PointerReleased>(&event)) {
    if (cover_->closing_point != release->point) return;
    if (closes_at(release->place)) close();
    else cover_->closing_point.reset();
  }
}

bool HouseAdvertising::closes_at(Vec2 place) const {
  if (cover_->kind == Kind::card) return cover_->age >= card_deaf_steps;
  return house_adverts::close_button.contains(place);
}

Answer& HouseAdvertising::answer(std::string type) {
  return answers_.emplace_back(Answer{{{"id", answer_id}, {"type", std::move(type)}}});
}

std::vector<Answer> HouseAdvertising::take_answers() { return std::exchange(answers_, {}); }

void HouseAdvertising::draw_over(Painter& painter, Vec2 screen_size) const {
  const house_adverts::Projector projector(painter, screen_size);
  if (banner_added_ && banner_shown_) projector.banner(banner_place_, banner_age_);
  if (!cover_) return;
  if (cover_->kind == Kind::card) projector.card(cards_shown_, cover_->age);
  else projector.clip(cover_->age);
  projector.close_key(cover_->closing_point.has_value());
}

}  // namespace tessaryn
