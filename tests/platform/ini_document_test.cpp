#include "platform/ini_document.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace tessaryn {
namespace {

// Files of every shape, with one to forty changes at once: the text is what the same changes give one
// after another, each change reads back, and every other value reads as it did.
TEST(IniDocument, ManyChangesAtOnceGiveWhatTheyGiveOneAfterAnother) {
  const std::string_view lines[] = {
      "[Progress]",
      "[progress]",
      "[ Progress ]",
      "[Other]",
      "[]",
      "",
      "  ",
      "; a comment",
      "# a note",
      "Coins=1",
      "coins = 2",
      "Plasma=",
      "Plasma= ; empty",
      "Rmt=3 ; kept",
      "a line of its own",
      "Stack0=4",
      "Top_Level=\"5\"",
      "=7",
      "[Broken",
      "\xef\xbb\xbfTutorialA0=1",
  };
  const std::string_view line_ends[] = {"\n", "\r\n", "\r"};
  std::vector<std::string> keys = {"Coins", "coins",      "COINS",     "Plasma",
                                   "Rmt",   "TutorialA0", "Top_Level", "New"};
  // Enough keys for a great many changes in one write.
  for (int n = 0; n < 30; ++n) keys.push_back("Stack" + std::to_string(n));
  std::mt19937 random(17);
  const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };

  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const auto line_count = random() % 40;
    for (unsigned line = 0; line < line_count; ++line) {
      text += random() % 2 ? any(keys) + "=" + std::to_string(random() % 9) : std::string(any(lines));
      if (line + 1 < line_count || random() % 2) text += any(line_ends);
    }
    // Often the section comes last, with an empty value on a last line that has no line end: the one
    // place where a changed value and the added keys meet.
    if (random() % 2) {
      text += "[Progress]" + std::string(any(line_ends));
      for (int line = 0; line < 20; ++line) text += any(keys) + "=1" + std::string(any(line_ends));
      text += "Plasma=";
    }
    std::vector<IniDocument::Entry> changes(1 + random() % 40);
    std::map<std::string, std::string> changed;
    for (auto& [key, value] : changes) {
      key = any(keys);
      value = std::to_string(random() % 1000);
      changed[IniDocument::folded(key)] = value;
    }

    const IniDocument before(text);
    const IniDocument at_once(before.with("Progress", changes));
    std::string one_by_one = text;
    for (const auto& change : changes) one_by_one = IniDocument(one_by_one).with("Progress", {&change, 1});
    ASSERT_EQ(at_once.text(), one_by_one) << testing::PrintToString(text);

    for (const std::string& key : keys) {
      const auto change = changed.find(IniDocument::folded(key));
      const auto expected =
          change == changed.end() ? before.value("Progress", key) : std::string_view(change->second);
      ASSERT_EQ(at_once.value("Progress", key), expected) << testing::PrintToString(text) << key;
      ASSERT_EQ(at_once.value("Other", key), before.value("Other", key)) << testing::PrintToString(text);
    }
  }
}

}  // namespace
}  // namespace tessaryn
