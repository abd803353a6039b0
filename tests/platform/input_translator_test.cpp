/*
 * Feeds raw SDL events to an InputTranslator and checks what comes out. The fixture is itself the
 * program that receives the translated events: it notes them in a log, which heard() returns and
 * empties. The translator lives as long as the fixture, so fingers pressed in one heard() call are
 * still down in the next.
 */
#include "platform/input_translator.h"

#include <gtest/gtest.h>

namespace tessaryn {
namespace {

class InputTranslatorTest : public testing::Test, Program {
 protected:
  // What the program hears of the events: "+0" is a press of point 0, "-0" its release.
  std::string heard(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) translator_.translate(event, {100, 100});
    return std::exchange(log_, "");
  }

  static SDL_Event mouse(Uint32 type, Uint32 which = 0) {
    return {.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT}};
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = id}};
  }

 private:
  void receive(const InputEvent& event) override {
    if (const auto* press = std::get_if<PointerPressed>(&event)) log_ += "+" + std::to_string(press->point);
    if (const auto* release = std::get_if<PointerReleased>(&event))
      log_ += "-" + std::to_string(release->point);
    if (std::holds_alternative<KeyPressed>(event)) log_ += "key";
    if (std::holds_alternative<Suspended>(event)) log_ += "suspended";
  }
  void step() override {}
  void draw() override {}
  void end() override {}
  bool ended() const override { return false; }

  std::string log_;
  InputTranslator translator_{*this, std::identity{}};
};

TEST_F(InputTranslatorTest, FiveFingersCountOnceEachAndKeepTheirPoints) {
  EXPECT_EQ(heard({mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 50)}), "+0");
  std::string presses;
  // Finger 50 holds point 0, so 51 to 54 take points 1 to 4 and 55 finds none left.
  for (int id = 51; id <= 55; ++id) presses += heard({finger(SDL_FINGERDOWN, id)});
  EXPECT_EQ(presses, "+1+2+3+4");
  // With all five points taken a real mouse gets none either, and the release of a press that was
  // not passed on stays unheard.
  EXPECT_EQ(heard({mouse(SDL_MOUSEBUTTONDOWN), mouse(SDL_MOUSEBUTTONUP), finger(SDL_FINGERUP, 55)}), "");
  // Finger 52 gives back point 2, and 60 takes it as the only free one.
  EXPECT_EQ(heard({finger(SDL_FINGERUP, 52), finger(SDL_FINGERDOWN, 60), finger(SDL_FINGERUP, 54)}),
            "-2+2-4");
}

TEST_F(InputTranslatorTest, LosingFocusLetsGoAndAHeldKeyDoesNotRepeat) {
  const SDL_Event focus_lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  // The mouse's release after the loss of focus adds nothing, as its point 0 was already let go.
  EXPECT_EQ(
      heard({mouse(SDL_MOUSEBUTTONDOWN), finger(SDL_FINGERDOWN, 1), focus_lost, mouse(SDL_MOUSEBUTTONUP)}),
      "+0+1-0-1suspended");
  const auto escape = [](Uint8 repeat) {
    return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
  };
  EXPECT_EQ(heard({escape(0), escape(1)}), "key");
}

}  // namespace
}  // namespace tessaryn
