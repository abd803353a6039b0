#include "platform/advert_layer.h"

#include <utility>

namespace tessaryn {
namespace {

// The screen's very corner, where a release acts on no button.
constexpr Vec2 out_of_the_way{0, 0};

}  // namespace

void AdvertLayer::receive(const InputEvent& event) {
  if (adverts_.covers_screen() && !std::holds_alternative<Suspended>(event)) adverts_.receive(event);
  else pass_on(event);
}

void AdvertLayer::step() {
  adverts_.step();
  game_.step();
  if (adverts_.covers_screen()) let_go();
}

void AdvertLayer::pass_on(const InputEvent& event) {
  if (const auto* press = std::get_if<PointerPressed>(&event)) held_points_.insert(press->point);
  if (const auto* release = std::get_if<PointerReleased>(&event)) held_points_.erase(release->point);
  if (const auto* press = std::get_if<KeyPressed>(&event)) held_keys_.insert(press->key);
  if (const auto* release = std::get_if<KeyReleased>(&event)) held_keys_.erase(release->key);
  game_.receive(event);
}

// The real releases will go to the advert, and the game would wait for them for ever.
void AdvertLayer::let_go() {
  for (int point : std::exchange(held_points_, {})) game_.receive(PointerReleased{point, out_of_the_way});
  for (Key key : std::exchange(held_keys_, {})) game_.receive(KeyReleased{key});
}

}  // namespace tessaryn
