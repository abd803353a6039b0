// A table with one entry for each member of an enum that counts from 0.
#pragma once

#include <array>
#include <cstddef>

namespace tessaryn {

template <class Enum, class T, std::size_t Size>
struct EnumArray {
  std::array<T, Size> entries{};

  constexpr T& operator[](Enum key) { return entries.at(static_cast<std::size_t>(key)); }
  constexpr const T& operator[](Enum key) const { return entries.at(static_cast<std::size_t>(key)); }

  constexpr auto begin() { return entries.begin(); }
  constexpr auto end() { return entries.end(); }
  constexpr auto begin() const { return entries.begin(); }
  constexpr auto end() const { return entries.end(); }
};

// The enum's members in order.
template <class Enum, std::size_t Size>
constexpr std::array<Enum, Size> members_of() {
  std::array<Enum, Size> members{};
  for (std::size_t i = 0; i < Size; ++i) members[i] = static_cast<Enum>(i);
  return members;
}

}  // namespace tessaryn
