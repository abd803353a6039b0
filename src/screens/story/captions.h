// The words of the two stories. The last panel of the first speaks for itself.
#pragma once

#include <string_view>

namespace tessaryn::captions {

// Holds the captions as compile-time constants, four for the first story and five for the second.
// A # stands in place of the space where a line ends, so words would run together if it were
// simply removed. Each caption has two or three lines, the longest of 32 characters.
inline constexpr std::string_view launch =
    "In 2086, Earth sent a small,#cheery rover to look#for signs of life on Mars.";
inline constexpr std::string_view flower =
    "Mars had just one flower.#Its Queen had waited#900 years to see it.";
inline constexpr std::string_view landing = "The rover made#a perfect landing,#on something quite soft.";
inline constexpr std::string_view contact =
    "Earth cheered. Life on Mars!#And look, it was waving#both fists in welcome!";

// The second story starts here.
inline constexpr std::string_view speech = "The Queen gave#a very short speech.";
inline constexpr std::string_view draft = "Every Martian#happily volunteered.";
inline constexpr std::string_view plan =
    "Her generals drew up a plan:#flatten the Earth, grab the#cows, and plant a bigger garden.";
inline constexpr std::string_view fleet =
    "So the great fleet set out,#ten thousand ships strong, to#return one rover to its owner.";
inline constexpr std::string_view defence = "Standing in their way:#three tiny bases...#and you.";

}  // namespace tessaryn::captions
