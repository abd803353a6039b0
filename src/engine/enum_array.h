// A table with one entry for each member of an enum that counts from 0.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace tessaryn {

template <class Enum, class T, std::size_t Size>
class EnumArray {
 public:
  // Every entry value-initialised, for a table that the game fills as it runs.
  constexpr EnumArray() = default;

  // A row for each member, in the enum's order. A list that is one short would otherwise leave the last
  // member a row of zeros, unnoticed.
  template <std::size_t Rows>
  constexpr EnumArray(T (&&rows)[Rows]) : EnumArray(rows, std::make_index_sequence<Rows>{}) {
    static_assert(Rows == Size, "a table needs exactly one row for each member of its enum");
  }

  constexpr T& operator[](Enum key) { return entries_.at(static_cast<std::size_t>(key)); }
  constexpr const T& operator[](Enum key) const { return entries_.at(static_cast<std::size_t>(key)); }

  constexpr auto begin() { return entries_.begin(); }
  constexpr auto end() { return entries_.end(); }
  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }

 private:
  template <std::size_t... Index>
  constexpr EnumArray(T (&rows)[sizeof...(Index)], std::index_sequence<Index...>)
      : entries_{std::move(rows[Index])...} {}

  std::array<T, Size> entries_{};
};

// The enum's members in order.
template <class Enum, std::size_t Size>
constexpr std::array<Enum, Size> members_of() {
  std::array<Enum, Size> members{};
  for (std::size_t i = 0; i < Size; ++i) members[i] = static_cast<Enum>(i);
  return members;
}

}  // namespace tessaryn
