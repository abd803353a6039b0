// Our own advertising client. It has no network behind it: it collects nothing, sends nothing, asks the
// player nothing, and shows the game's own make-believe adverts over the finished frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/ports/canvas.h"
#include "engine/ports/device.h"
#include "engine/ports/program.h"
#include "engine/ports/services.h"

namespace tessaryn {

class HouseAdvertising final : public Advertising {
 public:
  HouseAdvertising(Canvas& canvas, const Device& device) : canvas_(canvas), device_(device) {}

  void initialise(std::string_view, std::string_view) override;
  void request_consent(const ConsentRequest&) override;
  bool personalised_allowed() const override { return personalised_; }
  void allow_personalised(bool allowed) override { personalised_ = allowed; }

  void add_banner(std::string_view, int) override { banner_added_ = true; }
  Vec2 banner_size() const override;
  void move_banner(Vec2 corner) override;
  void show_banner() override { banner_shown_ = true; }
  void hide_banner() override { banner_shown_ = false; }

  void load_interstitial() override { card_loaded_ = true; }
  void show_interstitial() override;

  void load_rewarded_video(std::string_view) override { clip_loaded_ = true; }
  std::string rewarded_video_status() const override { return clip_loaded_ ? "Ready" : "Not Ready"; }
  void show_rewarded_video() override;

  std::vector<Answer> take_answers() override;
  void draw_over(Painter& painter, Vec2 screen_size) const override;

  // While a card or the clip covers the screen, input is for `receive` and not for the game.
  bool covers_screen() const { return cover_.has_value(); }
  void receive(const InputEvent& event);
  void step();

 private:
  enum class Kind { card, clip };
  struct Cover {
    Kind kind;
    int age = 0;
    std::optional<int> closing_point;  // the touch point whose release will close it
  };

  void load_pictures();
  void open(Kind kind, bool& loaded);
  bool closes_at(Vec2 place) const;
  void close();
  Answer& answer(std::string type);

  Canvas& canvas_;
  const Device& device_;
  std::vector<Answer> answers_;
  bool personalised_ = false;
  int steps_to_loading_ = 0;

  bool banner_added_ = false;
  bool banner_shown_ = false;
  Vec2 banner_place_;  // from 0 to 1 across the room that it leaves on the display
  int banner_age_ = 0;

  bool card_loaded_ = false;
  bool clip_loaded_ = false;
  int cards_shown_ = 0;
  std::optional<Cover> cover_;
};

}  // namespace tessaryn
