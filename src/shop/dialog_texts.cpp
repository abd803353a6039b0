/*
 * Draws what a shop dialog says, setting numbers, words and small pictures into blanks left in its
 * sentences. draw_dialog_text makes a Writer for the call and picks a text and its fillings by the
 * dialog's type. Writer::text draws the sentence, finds a gap for each filling by its place in the
 * list, and passes both to the fill overload for that kind. The buy dialog composes its price line
 * in write_quantity, because the count varies. Places stay in layout pixels until at() and
 * dialog_.f convert them, so they must not be scaled earlier.
 */
#include "shop/dialog_texts.h"

#include <variant>

#include "assets/sprites/prelevel.h"
#include "assets/sprites/shop.h"
#include "shop/stock.h"
#include "shop/style.h"
#include "ui/fitted_text.h"

namespace tessaryn {
namespace {

using namespace shop_style;

// Heights are measured from the middle of the box with y growing downwards, so the title stands
// above the picture at 0 and the price below it.
constexpr double title_y = -130;
constexpr double price_y = 135;
// Taken off a gap's width once, which leaves 2.5 pixels on either side of a word that fills it.
constexpr double gap_margin = 5;
// The small "x" before a count of units.
constexpr double times_sign_gap = 3;
constexpr double times_sign_drop = 7;
constexpr double times_sign_scale = 0.9;

// A run of several blanks is a gap; single blanks between words do not count. The five gaps here
// take the shortfall, the currency, the booster, the currency again and the shop, in the order of
// the list in draw_dialog_text, so moving a gap means moving its filling too.
constexpr std::string_view short_of_unit =
    "You need          more       to##"
    "buy         . Would you like to##"
    "buy more       from the           ?";
constexpr std::string_view short_of_upgrade =
    "You need          more       to##"
    "upgrade         . Would you##"
    "like to buy more       from##"
    "the            ?";
constexpr std::string_view short_of_pack =
    "You need          more       to##"
    "buy         . You can buy it from##"
    "the           , or earn it from##"
    "the invading aliens.";
constexpr std::string_view video_offer =
    "You will be awarded with##"
    "         for watching a##"
    "short advertisement! Would##"
    "you like to watch it now?";
constexpr std::string_view video_thanks =
    "Thank you for watching##"
    "the advertisement. Please##"
    "tap on the         button##"
    "to claim your Cogs!";
constexpr std::string_view no_video =
    "There is currently no##"
    "advertisement video##"
    "available. Please##"
    "try again later.";
constexpr std::string_view no_network =
    "Connection error.##"
    "Please check your internet##"
    "connection and try again.";
constexpr std::string_view boxes_taken =
    "You can not enable more than##"
    "   boosters. You can replace##"
    "any booster you do not want,##"
    "by tapping on it.";
constexpr std::string_view nothing_to_load =
    "You need to buy more stacks of##"
    "this booster at the              ,##"
    "before enabling it.";

struct Picture {
  const Sprite* sprite;
  double scale;
  double frame = 0;
};

struct Word {
  std::string text;
  double scale = 0.8;
  double shift = 0;  // from the middle of its gap
};

// A number and a coin that share one gap, where a Picture or a Word has a gap to itself.
struct Reward {
  double cogs;
};

using Filling = std::variant<Picture, Word, Reward>;

// Writes on the dialog box, in pixels of the full-resolution layout from its centre.
class Writer {
 public:
  Writer(Painter& painter, const o_dialog_ipad& dialog) : painter_(painter), dialog_(dialog) {}

  // A centred text, and what goes into its gaps, in order.
  void text(std::string_view text, double scale, const std::vector<Filling>& fillings = {}, double y = 0) {
    draw_label(painter_, text, at({0, y}), {.scale = dialog_.f(scale), .colour = light_cyan});
    int n = 0;
    // The gap is measured in the unscaled font, then scaled and moved to the height of the text.
    // At a scale of 0.8, a gap from 10 to 110 becomes 8 to 88. The n-th filling asks for the n-th
    // gap, so a text needs at least as many gaps as fillings.
    for (const Filling& filling : fillings) {
      const Rect gap =
          Transform({0, y}, scale, 0).bounds(text_gap(f_prelevel_main_ipad, text, align::centre, n++));
      std::visit([&](const auto& item) { fill(gap, item); }, filling);
    }
  }

  void picture(const Picture& picture, Vec2 place = {}) {
    painter_.sprite(*picture.sprite, at(place), {.frame = picture.frame, .scale = dialog_.f(picture.scale)});
  }

  void highlighted(const Font& font, std::string_view text, Vec2 place, Align align, double scale = 1) {
    painter_.text(font, text, at(place), {.align = align, .scale = dialog_.f(scale), .colour = highlight});
  }

 private:
  Vec2 at(Vec2 place) const { return dialog_.position + dialog_.f(place); }

  void fill(const Rect& gap, const Picture& item) { picture(item, gap.centre()); }

  void fill(const Rect& gap, const Word& word) {
    draw_fitted(painter_, f_prelevel_main_ipad, word.text, at(gap.centre() + Vec2{word.shift, 0}),
                dialog_.f(gap.width() - gap_margin),
                {.align = align::centre, .scale = dialog_.f(word.scale), .colour = highlight});
  }

  void fill(const Rect& gap, const Reward& reward) {
    // The number ends at the joint, 28 pixels left of the gap's middle, and the coin is placed 46
    // right of the joint, which is 18 right of the middle. A longer number grows to the left and
    // leaves the coin in place.
    const Vec2 joint = gap.centre() - Vec2{28, 0};
    highlighted(f_prelevel_main_ipad, whole_text(reward.cogs), joint, align::right, 0.8);
    picture({&s_coin_cost_ipad, 0.9}, joint + Vec2{46, 0});
  }

  Painter& painter_;
  const o_dialog_ipad& dialog_;
};

Picture booster_picture(const Deal& deal, double scale) {
  return {&s_boosters_shop, scale, icon_frame(deal.booster)};
}

// The pack's index doubles as the frame, so the sprite's frames must follow the order of
// cog_packs.
Picture pack_picture(const Deal& deal, double scale) {
  return {&s_currency_cog, scale, static_cast<double>(deal.pack)};
}

// "x3 for 60 Cogs?" The total stands in the middle of its gap, and the count as far before "for" as the
// total is from it, so that the words keep even spaces whatever the numbers.
void write_quantity(Writer& write, const o_dialog_ipad& dialog) {
  const bool cogs = dialog.deal.price.currency == Currency::cogs;
  const bool many = dialog.stack >= 10;
  const std::string total = whole_text(dialog.deal.price.amount * dialog.stack);
  const std::string count = whole_text(dialog.stack);
  const int digits = static_cast<int>(total.size());

  // Blanks are allotted by digits. Three units at 20 cogs cost 60, so the total gets 3 + 2 * 2 = 7
  // blanks; the count gets 4, or 3 below full resolution, besides the blank before "for".
  const int lead = (many ? 6 : 4) - (dialog.layout().full_resolution() ? 0 : 1);
  const int gap = 3 + 2 * digits;
  const std::string line =
      std::string(lead, ' ') + " for" + std::string(gap, ' ') + (cogs ? "Cogs?" : "Plasma?");
  write.text(line, 1, {}, price_y);

  const Rect count_gap = text_gap(f_prelevel_main_ipad, line, align::centre, 0);
  const Rect total_gap = text_gap(f_prelevel_main_ipad, line, align::centre, 1);
  // Half of what the total leaves free in its gap. With a gap of 70 and a total 40 wide this is
  // 15, and the count then ends 15 before the end of its own gap. The measures are used unscaled,
  // which is right only because the line is written at scale 1.
  const double spacing = (total_gap.width() - text_width(f_prelevel_main_ipad, total)) / 2;
  write.highlighted(f_prelevel_main_ipad, total, {total_gap.centre().x, price_y}, align::centre);
  const double count_right = count_gap.right - spacing;
  write.highlighted(f_prelevel_main_ipad, count, {count_right, price_y}, align::right);
  const double x_right = count_right - text_width(f_prelevel_main_ipad, count) - times_sign_gap;
  write.highlighted(f_currency, "x", {x_right, price_y + times_sign_drop}, align::right, times_sign_scale);
}

// "Plasma" is part of the text, so the price passed in must be a plasma price. From 10 upwards the
// gap has one blank more, for the second digit.
void write_plasma_deal(Writer& write, std::string_view title, const Picture& picture, double price) {
  write.text(title, 0.9, {}, title_y);
  write.picture(picture);
  write.text(price < 10 ? "for      Plasma?" : "for       Plasma?", 0.9, {Word{whole_text(price), 0.9}},
             price_y);
}

}  // namespace

void draw_dialog_text(Painter& painter, const o_dialog_ipad& dialog) {
  Writer write(painter, dialog);
  const Deal& deal = dialog.deal;
  // The balance is rounded down before it is subtracted: with 12.6 cogs and a price of 20 the
  // player is told 8, as 7 more would not be enough. It is worked out for every type but shown
  // only by the three more_ dialogs, so elsewhere it may be zero or negative.
  const Word shortfall{
      whole_text(deal.price.amount - std::floor(balance(dialog.game(), deal.price.currency)))};
  const Picture currency{&icon_of(deal.price.currency), dialog.type == DialogType::more_u ? 0.75 : 0.8};
  const Word shop{"Shop"};

  switch (dialog.type) {
    case DialogType::buy:
      write.text("Do you want to buy", 1, {}, title_y);
      write.picture(booster_picture(deal, 0.9));
      return write_quantity(write, dialog);
    case DialogType::upgrade:
      return write_plasma_deal(write, "Do you want to upgrade", booster_picture(deal, 0.9),
                               deal.price.amount);
    case DialogType::buy_c:
      return write_plasma_deal(write, "Do you want to buy", pack_picture(deal, 0.9), deal.price.amount);
    case DialogType::more_b:
      return write.text(short_of_unit, 0.8,
                        {shortfall, currency, booster_picture(deal, 0.5), currency, shop});
    case DialogType::more_u:
      return write.text(short_of_upgrade, 0.8,
                        {shortfall, currency, booster_picture(deal, 0.5), currency, shop});
    case DialogType::more_c:
      return write.text(short_of_pack, 0.8, {shortfall, currency, pack_picture(deal, 0.5), shop});
    // The pack paid for by a video has a reward of 15, so the text reads 15 and a coin.
    case DialogType::v4vc_pre: return write.text(video_offer, 0.8, {Reward{cog_packs[video_pack].reward}});
    case DialogType::v4vc_post: return write.text(video_thanks, 0.8, {Word{"\"OK\""}});
    case DialogType::ad_error: return write.text(no_video, 0.8);
    case DialogType::ad_connection: return write.text(no_network, 0.8);
    // The 6 is written out here rather than taken from the boxes, so it has to be kept in step
    // with them by hand. The shift puts it 10 pixels left of the middle of its gap.
    case DialogType::max: return write.text(boxes_taken, 0.7, {Word{.text = "6", .shift = -10}});
    case DialogType::unlock: return write.text(nothing_to_load, 0.7, {shop});
  }
}

}  // namespace tessaryn
