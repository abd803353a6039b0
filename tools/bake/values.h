// The text of SVG attributes: lists, numbers, and values between two others.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaryn::bake {

// Trimmed, without the empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

std::vector<double> numbers_in(std::string_view text);
std::string number_text(double number);

// Number by number, or channel by channel for colours. Words do not blend: they change half way.
std::string blend(std::string_view from, std::string_view to, double fraction);
std::string sum(std::string_view a, std::string_view b);

}  // namespace tessaryn::bake
