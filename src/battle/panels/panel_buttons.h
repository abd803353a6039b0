// The buttons that ride on the battle's panels.
#pragma once

#include "battle/panels/battle_panel.h"

namespace tessaryn {

// The two ways out of a battle: to the pre-level screen, and to the main menu.
void sc_retry(const Instance& caller);
void sc_home(const Instance& caller);

// A box over a panel; while one is open, only the panel's Home and Tips buttons act.
class PanelCover : public GameObject {
 public:
  using GameObject::GameObject;
};

// A body with an icon over it.
class BattleButton : public PanelButton {
 protected:
  BattleButton(const Sprite& body, const Sprite& picture, Vec2 picture_offset = {})
      : PanelButton(&body), icon(picture), icon_offset(picture_offset) {}

  // For a switch, whose icon has a second frame.
  virtual bool switched_off() const { return false; }

  bool can_arm() const override;
  bool can_act() const override;
  void draw(Painter& painter) const override;

 private:
  const Sprite& icon;
  Vec2 icon_offset;
};

class o_pause_sound : public BattleButton {
 public:
  o_pause_sound();

 private:
  bool switched_off() const override { return audio().sound_disable; }
  void act() override;
};

class o_pause_music : public BattleButton {
 public:
  o_pause_music();

 private:
  bool switched_off() const override { return audio().music_disable; }
  void act() override;
};

// To the UFO-pedia and back.
class o_pause_tips : public BattleButton {
 public:
  o_pause_tips();

 private:
  bool can_act() const override { return !moving(); }
  void act() override;
};

class o_pause_home : public BattleButton {
 public:
  o_pause_home();

 private:
  bool can_act() const override { return !moving(); }
  void act() override;
};

// On the game-over panel it also answers the back key.
class o_restart : public BattleButton {
 public:
  o_restart();

 private:
  bool can_arm() const override;
  bool can_act() const override;
  void act() override;
  void on_step() override;
};

// Sinks its panel, whose end resumes the battle. The back key does not wait for that.
class o_resume : public BattleButton {
 public:
  explicit o_resume(BattlePanel& owner);

 private:
  bool can_arm() const override;
  bool can_act() const override;
  void act() override;
  void on_step() override;

  void acknowledge();

  Handle<BattlePanel> panel;
};

}  // namespace tessaryn
