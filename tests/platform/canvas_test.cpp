/*
 * Draws small scenes on an offscreen display and reads single pixels back, to check blending,
 * views, images, text, sprites and texture memory. Drawing happens between begin_frame and
 * end_frame, and the pixels are read after the frame has ended. The size given to begin_frame is
 * in drawing units, while pixel() counts in the display's own 200 by 100 pixels, so many expected
 * positions come from the ratio between the two.
 */
#include <gmock/gmock.h>

#include "assets/fonts.h"
#include "assets/sprites/battlefield.h"
#include "platform/offscreen_display.h"

namespace tessaryn {
namespace {

constexpr Colour ground{100, 100, 100};

// Allows a difference of 2 in each channel for rounding in the renderer. The unary plus makes the
// channels print as numbers and not as characters.
MATCHER_P3(Shows, red, green, blue, "") {
  *result_listener << "it is " << +arg.red << ", " << +arg.green << ", " << +arg.blue;
  return std::abs(arg.red - red) <= 2 && std::abs(arg.green - green) <= 2 && std::abs(arg.blue - blue) <= 2;
}

class SdlCanvasTest : public testing::Test {
 protected:
  // Draws a rectangle as two triangles that share the diagonal from a to c.
  void fill(const Rect& r, Colour colour, double alpha = 1, Blend blend = Blend::normal) {
    const Vertex a{{r.left, r.top}, colour, alpha}, b{{r.right, r.top}, colour, alpha},
        c{{r.right, r.bottom}, colour, alpha}, d{{r.left, r.bottom}, colour, alpha};
    canvas.draw_triangles(std::array{a, b, c, a, c, d}, blend);
  }

  static constexpr Vec2 size{200, 100};
  // Far larger than any view or window used here, so that whatever limits its extent is the
  // clipping under test.
  static constexpr Rect everywhere{-1000, -1000, 1000, 1000};
  // Must stay above the canvas, which is a reference taken from it.
  OffscreenDisplay display{size};
  Canvas& canvas = display.canvas();
};

TEST_F(SdlCanvasTest, Blends) {
  canvas.begin_frame(size, ground);
  fill({0, 0, 10, 10}, {200, 40, 0}, 0.5, Blend::normal);
  fill({10, 0, 20, 10}, {200, 40, 0}, 0.5, Blend::add);
  fill({20, 0, 30, 10}, {200, 40, 0}, 0.5, Blend::subtract);
  fill({30, 0, 40, 10}, {200, 40, 0}, 1, Blend::none);
  canvas.end_frame();
  // Half of each: 200 and 100 give 150, 40 and 100 give 70, 0 and 100 give 50. Adding and
  // subtracting below apply half of the colour to the full ground, as in 100 + 20 = 120 and 100 -
  // 20 = 80.
  EXPECT_THAT(display.pixel(5, 5), Shows(150, 70, 50));
  EXPECT_THAT(display.pixel(15, 5), Shows(200, 120, 100));
  EXPECT_THAT(display.pixel(25, 5), Shows(0, 80, 100));
  EXPECT_THAT(display.pixel(35, 5), Shows(200, 40, 0));
}

TEST_F(SdlCanvasTest, ShowsAViewInItsPortBetweenBlackBarsWithOrWithoutASurface) {
  // With a surface of half the size, the same display pixels must come out as with one of full
  // size.
  for (Vec2 surface : {size, size / 2}) {
    canvas.set_surface_size(surface);
    // A square of 400 on a display of 200 by 100 is scaled by a quarter and centred, so it fills
    // 50 to 150 across. The view's port then covers 100 to 150 across and 0 to 50 down.
    canvas.begin_frame({400, 400}, ground);
    canvas.set_view({500, 500, 600, 600}, {200, 0, 400, 200});
    fill(everywhere, colours::red);
    fill({500, 500, 550, 550}, colours::yellow);
    canvas.end_frame();
    EXPECT_EQ(display.pixel(110, 10), colours::yellow);
    EXPECT_EQ(display.pixel(149, 40), colours::red);
    EXPECT_EQ(display.pixel(50, 10), ground);
    EXPECT_EQ(display.pixel(110, 60), ground);
    // Pixels 49 and 150 are the first ones beyond the frame on either side, where the black bars
    // begin.
    EXPECT_EQ(display.pixel(49, 10), colours::black);
    EXPECT_EQ(display.pixel(150, 10), colours::black);
  }
}

TEST_F(SdlCanvasTest, AnImageClipsKeepsItsTransparencyAndHasTheDisplaysDensity) {
  const Rect window{10, 10, 30, 30};
  const ImageId image = canvas.create_image(window.size());
  // The second frame reuses the image. If its old content stayed, the half-transparent white would
  // build up and come out lighter than 178.
  for (int frame = 0; frame < 2; ++frame) {
    canvas.begin_frame(size / 2, ground);
    canvas.begin_image(image, window);
    fill(everywhere, colours::white, 0.5);
    // Half a unit wide, which is exactly one pixel at two pixels to the unit. An image kept at one
    // pixel to the unit could not show it sharply.
    fill({15, 10, 15.5, 20}, colours::red);
    canvas.end_image();
    canvas.draw_image(image, window);
    fill({50, 0, 60, 10}, colours::yellow);
    canvas.end_frame();
    // Just left of the window, which starts at pixel 20, so the fill of everything was clipped.
    EXPECT_EQ(display.pixel(19, 30), ground);
    EXPECT_THAT(display.pixel(29, 30), Shows(178, 178, 178));
    EXPECT_THAT(display.pixel(30, 30), Shows(255, 0, 0));
    EXPECT_THAT(display.pixel(30, 50), Shows(178, 178, 178));
    // Outside the window but drawn after end_image, so the clipping has to be lifted by then.
    EXPECT_EQ(display.pixel(110, 10), colours::yellow);
  }
}

TEST_F(SdlCanvasTest, DrawsTextTintedWhereItIsMeasured) {
  for (double scale : {0.4, 1.2}) {
    canvas.begin_frame(size, ground);
    canvas.draw_text(f_main_menu, "I I", size / 2,
                     {.align = align::centre, .scale = scale, .colour = colours::red});
    canvas.end_frame();
    // Half the distance between the two stems: the width of both less that of one is one letter
    // and the space. The middle of the text falls in that space, where the ground shows.
    const double stem = (text_width(f_main_menu, "I I") - text_width(f_main_menu, "I")) / 2 * scale;
    EXPECT_THAT(display.pixel(100 + stem, 50), Shows(255, 0, 0));
    EXPECT_THAT(display.pixel(100 - stem, 50), Shows(255, 0, 0));
    EXPECT_EQ(display.pixel(100, 50), ground);
  }
}

TEST_F(SdlCanvasTest, DrawsAPartOfASpriteInItsPlaceAndPartsMeetWithoutASeam) {
  const Sprite& sky = s_sky_left;
  const Vec2 position = size / 2 - sky.bounds.centre();
  Rect left = sky.bounds, right = sky.bounds;
  // The cut is at 100.3 on the canvas, inside a pixel, where two parts that were each blended at
  // the edge would let the yellow through.
  left.right = right.left = sky.bounds.centre().x + 0.3;
  const auto row_of = [&](std::initializer_list<Rect> parts) {
    canvas.begin_frame(size, colours::yellow);
    for (const Rect& part : parts) canvas.draw_sprite(sky, part, position, {});
    canvas.end_frame();
    // One pixel on either side of the cut, and one well inside the right half.
    return std::array{display.pixel(99, 50), display.pixel(100, 50), display.pixel(150, 50)};
  };
  const auto whole = row_of({sky.bounds});
  const auto halves = row_of({left, right});
  for (int i = 0; i < 3; ++i) EXPECT_THAT(halves[i], Shows(whole[i].red, whole[i].green, whole[i].blue));
  // Makes sure that the whole sprite covers this pixel, or the check that the left part leaves it
  // yellow would prove nothing.
  EXPECT_NE(whole[2], colours::yellow);
  EXPECT_EQ(row_of({left})[2], colours::yellow);
}

TEST_F(SdlCanvasTest, KeepsTheSmallestTexturesThatAreSharpAndNotesThoseLoadedLate) {
  canvas.set_sprite_scale(0.7);
  canvas.warm(s_sky_left);
  const double small = display.statistics().resident_bytes;

  canvas.begin_frame(size / 2, ground);
  // Memory grows with the square of the scale, and 0.7 × 0.7 = 0.49. The larger texture is there
  // before anything is drawn, so starting the frame is enough to load it.
  EXPECT_NEAR(small / display.statistics().resident_bytes, 0.49, 0.02);
  canvas.draw_sprite(s_sky_left, s_sky_left.bounds, {}, {});
  canvas.draw_text(f_main_menu, "late", {}, {});
  canvas.end_frame();
  // The sprite was warmed beforehand and the font was not, so only the font is noted.
  EXPECT_THAT(display.statistics().loaded_late, testing::ElementsAre("f_main_menu"));

  canvas.release_textures();
  EXPECT_EQ(display.statistics().resident_bytes, 0u);

  canvas.keep(s_ground_left);
  canvas.release_textures();
  // Nothing was resident before keep, so these bytes belong to the kept sprite.
  EXPECT_GT(display.statistics().resident_bytes, 0u);
}

}  // namespace
}  // namespace tessaryn
