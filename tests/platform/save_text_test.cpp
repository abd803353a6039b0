#include "platform/save_text.h"

#include <gtest/gtest.h>

namespace tessaryn {
namespace {

// Strict UTF-8: what some other encoding or a damaged file holds is no text that a save can carry.
TEST(SaveText, OnlyUtf8IsPlainText) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Coins=1\r\n\tx", true},
      {"J\xc3\xb6rg", true},
      {"\xe2\x82\xac", true},
      {"\xf0\x9f\x9a\x80", true},
      {"\xf4\x8f\xbf\xbf", true},
      {"\x01", false},
      {"\x7f", false},
      {"J\xf6rg", false},
      {"\x80", false},
      {"\xc3", false},
      {"\xc0\x80", false},
      {"\xc1\xbf", false},
      {"\xe0\x80\x80", false},
      {"\xf0\x80\x80\x80", false},
      {"\xed\xa0\x80", false},
      {"\xf4\x90\x80\x80", false},
      {"\xf5\x80\x80", false},
      {"\xf5\x80\x80\x80", false},
      {"\xf8\x88\x80\x80\x80", false},
      {"\xff\x80\x80", false},
  };
  for (const auto& [text, plain] : cases) {
    EXPECT_EQ(plain_text(text), plain) << testing::PrintToString(std::string(text));
    EXPECT_EQ(decoded("[Progress]\n" + std::string(text)).unfit.empty(), plain);
  }
}

}  // namespace
}  // namespace tessaryn
