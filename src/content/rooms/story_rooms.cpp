/*
 * Lays out the two story pages as comics. A ComicPage puts down the paper and the heading, stacks
 * rows of panels from the room's top left corner, and finally moves them all to the middle. The
 * calls have to come in that order: the constructor, the rows from top to bottom, then centre()
 * once.
 */
#include "assets/fonts.h"
#include "assets/sprites/story.h"
#include "assets/sprites/story1.h"
#include "assets/sprites/story2.h"
#include "content/rooms.h"
#include "screens/story/view_panels.h"
#include "shell/transition_in.h"

namespace tessaryn {
namespace {

constexpr double page_width_43 = 1960;
constexpr double page_width_169 = 2240;
constexpr double gutter = 22;

// A heading over rows of panels, each row scaled to fill the page's width.
class ComicPage {
 public:
  ComicPage(Room& room, const Layout& layout, SpriteSet pictures, const Sprite& heading)
      : room_(room),
        width_(layout.f(layout.wide() ? page_width_169 : page_width_43)),
        gutter_(layout.f(gutter)) {
    room.sprites = {story_sprites, pictures};
    room.fonts = {&f_story_ipad};
    room.place<o_transition_in>();
    room.place<o_story_parent>();

    Instance& paper = room.place<Instance>(room.size / 2, &s_story_page);
    paper.scale = layout.factor();
    paper.depth = story_depths::page;
    // The heading is a row of one picture, so it is stretched to the full page width. The paper is
    // not in a row, and so centre() leaves it where it is.
    add_row({&room.place<Instance>({}, &heading)});
  }

  template <class... Panels>
  void add_row() {
    // A braced list is evaluated from left to right, so the panels are created in the order in
    // which they are named.
    add_row({&room_.place<Panels>()...});
  }

  void centre() {
    // Adds to the positions, so a second call would move the pictures again, and a row added later
    // would miss the move.
    for (Instance* picture : pictures_) picture->position += (room_.size - Vec2{width_, height_}) / 2;
  }

 private:
  // The pictures of a row are equally high.
  void add_row(const std::vector<Instance*>& row) {
    double unscaled_width = 0;
    for (const Instance* picture : row) unscaled_width += picture->sprite->width();
    // The gutters keep their width and only the pictures are scaled. On a page 1960 wide, panels
    // of 500 and 469 get (1960 - 22) / 969 = 2. A row must not be empty.
    const double scale = (width_ - gutter_ * (row.size() - 1)) / unscaled_width;

    double left = 0;
    for (Instance* picture : row) {
      picture->scale = scale;
      // Half the size is added because a position marks the picture's centre. The scale has to be
      // set before the size is read.
      picture->position = Vec2{left, height_} + picture->size() / 2;
      left += picture->size().x + gutter_;
      pictures_.push_back(picture);
    }
    // The first picture stands for the whole row, so a taller one beside it would run into the
    // next row.
    height_ += row.front()->size().y + gutter_;
  }

  Room& room_;
  const double width_;
  const double gutter_;
  double height_ = 0;
  std::vector<Instance*> pictures_;
};

}  // namespace

void furnish_story1(Room& room, const Layout& layout) {
  ComicPage page(room, layout, story1_sprites, s_story1_heading);
  page.add_row<o_story1_1_ipad, o_story1_2_ipad>();
  page.add_row<o_story1_3_ipad, o_story1_4_ipad, o_story1_5_ipad>();
  page.centre();
}

void furnish_story2(Room& room, const Layout& layout) {
  ComicPage page(room, layout, story2_sprites, s_story2_heading);
  page.add_row<o_story2_1_ipad, o_story2_2_ipad, o_story2_3_ipad>();
  page.add_row<o_story2_4_ipad, o_story2_5_ipad>();
  page.centre();
}

}  // namespace tessaryn
