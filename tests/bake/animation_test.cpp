/*
 * Samples small animated SVG elements at given frames and compares the attribute that results.
 * frames_of() does this for all tests: for each frame it parses the text, lets hold_still()
 * replace the animation by its value at that moment, and collects what remains. An error thrown by
 * hold_still() passes through it, which the last test relies on.
 */
#include "bake/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaryn::bake {
namespace {

// The attribute of <g> in each frame; "gone" where the element is left out.
std::vector<std::string> frames_of(const std::string& element, const char* attribute, int frames,
                                   bool once = false) {
  std::vector<std::string> values;
  for (int frame = 0; frame < frames; ++frame) {
    // Parsed anew for each frame, because hold_still() changes the document and takes the
    // animations out of it.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(element.c_str())) << element;
    hold_still(document, {frame, frames, once});
    const pugi::xml_node group = document.child("g");
    EXPECT_FALSE(group.first_child()) << "an animation was left in " << element;
    values.push_back(group ? group.attribute(attribute).value() : "gone");
  }
  return values;
}

// The run counts as one second, so in four frames '.25s' is one frame. A loop of '0;8' gives 0, 2,
// 4, 6 and leaves out the 8, where the next round begins. With once set, the last frame lands on
// the end value: 0, 4, 8. Numbers inside colours and paths are blended one by one, but url(#a1)
// switches to url(#a3) without passing through a2.
TEST(AnimationSampler, GivesEachFrameItsValue) {
  const struct {
    std::string animation;
    std::vector<std::string> frames;
    bool once = false;
  } cases[] = {
      {"values='0;8'", {"0", "2", "4", "6"}},
      {"values='0;8'", {"0", "4", "8"}, true},
      {"to='9'", {"5", "6", "7", "8"}},
      {"from='0' to='8' additive='sum'", {"5", "7", "9", "11"}},
      {"values='0;8' dur='500ms'", {"0", "4", "0", "4"}},
      {"values='0;8' begin='-.25s'", {"2", "4", "6", "0"}},
      {"values='0;8' begin='.25s' dur='.25s' fill='freeze'", {"5", "0", "8", "8"}},
      {"values='0;6;0' keyTimes='0;.75;1'", {"0", "2", "4", "6"}},
      {"values='1;2;3' calcMode='discrete'", {"1", "2", "3"}},
      {"values='0;1' calcMode='spline' keySplines='.42 0 1 1'", {"0", "0.3154"}},
      {"values='#000;#ff8040'", {"#000000", "#804020"}},
      {"values='M0-2l.5.5z;M4 2 l1.5,2.5z'", {"M0 -2l0.5 0.5z", "M2 0l1 1.5z"}},
      {"values='url(#a1);url(#a3)'", {"url(#a1)", "url(#a3)"}},
  };
  for (const auto& [animation, frames, once] : cases) {
    const std::string element = "<g x='5'><animate attributeName='x' " + animation + "/></g>";
    // The frame count is the length of the expected list, so adding a value to a case changes the
    // timing of all its frames.
    EXPECT_EQ(frames_of(element, "x", std::ssize(frames), once), frames) << animation;
  }
}

TEST(AnimationSampler, ComposesTransformsAndKeepsElementsToTheirFrames) {
  using Frames = std::vector<std::string>;
  // Halfway, the scale from '1' to '3 1' is 2 by 1. It replaces the skew, as it is not additive,
  // while the rotation is appended to it.
  EXPECT_EQ(frames_of(R"x(<g transform="skewX(9)">
      <animateTransform attributeName="transform" type="scale" values="1;3 1"/>
      <animateTransform attributeName="transform" type="rotate" values="0;90" additive="sum"/></g>)x",
                      "transform", 2)[1],
            "scale(2 1) rotate(45 0 0)");
  EXPECT_EQ(frames_of("<g x='a'><set attributeName='x' to='b' begin='.25s' dur='.5s'/></g>", "x", 4),
            (Frames{"a", "b", "b", "a"}));
  // Frame numbers in data-frame start at 0, and ranges include both ends.
  EXPECT_EQ(frames_of("<g x='a' data-frame='1-2, 4'/>", "x", 5), (Frames{"gone", "a", "a", "gone", "a"}));
}

TEST(AnimationSampler, RejectsWhatItCannotSample) {
  // In order: no values, three key times for two values, values with differing numbers of
  // components, no duration, and a spline without its curve.
  for (const std::string animation : {"", "values='0;1' keyTimes='0;.5;1'", "values='0 0;1'",
                                      "values='0;1' dur='0s'", "values='0;1' calcMode='spline'"}) {
    EXPECT_THROW(frames_of("<g><animate attributeName='x' " + animation + "/></g>", "x", 2),
                 std::runtime_error)
        << animation;
  }
}

}  // namespace
}  // namespace tessaryn::bake
