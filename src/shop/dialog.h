// The one modal dialog of the pre-level screen and the shop. It confirms a deal, says why one cannot be
// had, and offers and pays for a video. While any part of it exists, every other control ignores input.
#pragma once

#include "shell/game_object.h"
#include "shop/prices.h"

namespace tessaryn {

enum class DialogType {
  buy,            // so many units of a booster?
  upgrade,        // the next level?
  buy_c,          // a pack of cogs?
  more_b,         // the balance is short of a unit,
  more_u,         // of a level,
  more_c,         // or of a pack
  v4vc_pre,       // watch a video for cogs?
  v4vc_post,      // the video has been watched; OK pays
  ad_error,       // no video is ready
  ad_connection,  // no network
  max,            // all six boxes are taken
  unlock,         // no unit to load
};

// What a dialog is about; each kind reads what concerns it.
struct Deal {
  Price price{};
  BoosterType booster{};
  int pack = video_pack;  // in `cog_packs`
};

// With NO and YES.
void sc_dialog_ipad(Game& game, DialogType type, const Deal& deal);
// With OK alone.
void sc_dialog_prelevel_ipad(Game& game, DialogType type, const Deal& deal = {});

class o_dialog_parent : public GameObject {
 public:
  using GameObject::GameObject;
};

class o_dialog_ipad : public o_dialog_parent {
 public:
  o_dialog_ipad(DialogType kind, const Deal& about);

  const DialogType type;
  const Deal deal;
  int stack = 1;  // the units chosen in a `buy` dialog

  bool available() const { return !settling.running(); }
  // Does what YES or OK stands for, and closes.
  void accept();
  // Closes with a click and nothing else.
  void dismiss();

 private:
  void on_create() override;
  void draw(Painter& painter) const override;

  void buy_units() const;
  void buy_upgrade() const;
  void buy_pack() const;
  void show_video() const;
  void pay_for_video() const;
  void flash_row() const;

  Alarm settling{this, [] {}};
};

}  // namespace tessaryn
