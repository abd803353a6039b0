// The panel that hands the player a booster in a room of its own: the bonus offer, and the gift for
// coming back. It rises, shows a breathing pod over a few lines of text, and sinks when it is answered.
#pragma once

#include <optional>

#include "shell/panel.h"
#include "ui/pulse.h"

namespace tessaryn {

class BoosterPanel : public FramedPanel {
 public:
  // Where it is placed, and the view that shows it enlarged once it rests.
  static Vec2 below_room(const Layout& layout);
  static View close_view(const Layout& layout);

  bool available() const { return !sinking(); }
  // Sinks with a click.
  void close();
  // 1 at rest, falling to 0 as it goes out of sight.
  double prominence() const;

 protected:
  static constexpr Colour highlight{255, 255, 20};

  // From the panel's centre.
  Vec2 left_button() const { return right_button() * Vec2{-1, 1}; }
  Vec2 right_button() const;

  // With a question mark in the pod while there is no booster.
  void draw_body(Painter& painter, const Font& title_font, std::string_view title,
                 std::optional<BoosterType> booster) const;
  // `word` goes into the text's gap.
  void draw_message(Painter& painter, std::string_view text, std::string_view word, Vec2 word_offset) const;
  void draw_claim(Painter& painter, std::string_view first_line) const;

  double rest_line() const override;
  void on_create() override;
  void on_step() override;
  void on_rest() override { audio().stop(sd_ui_panel_loop); }
  void on_sunk() override { audio().stop(sd_ui_panel_loop); }

 private:
  Pulse image_scale{1.1, 1, 0.005};
};

// A button on its lower rail. It answers while the panel still rises, too.
class BoosterPanelButton : public Button {
 protected:
  static constexpr Colour consent_colour{117, 225, 0};

  BoosterPanelButton();

  void draw_labelled(Painter& painter, const Font& font, std::string_view label, Colour colour) const;

  void on_create() override;
  bool enabled() const override { return first<BoosterPanel>()->available(); }
};

}  // namespace tessaryn
