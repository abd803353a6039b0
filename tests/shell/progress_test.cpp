#include "shell/progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/stand_ins.h"

namespace tessaryn {
namespace {

// Remembers every key that it was asked for.
class AskedStorage : public MemoryStorage {
 public:
  mutable std::vector<std::string> asked;

  std::optional<double> read(std::string_view section, std::string_view key) const override {
    EXPECT_EQ(section, save_section);
    asked.emplace_back(key);
    return MemoryStorage::read(section, key);
  }
};

// A player's file keeps its numbers under these names, so that none may move when a table grows. The last
// booster capsule's card is TutorialB15, after the fifteen booster types.
TEST(Progress, ReadsEachKeyOfTheSaveFileOnceUnderItsFixedName) {
  // clang-format off
  const std::vector<std::string> keys{
      "Hscore", "Coins", "Plasma", "PrelevelTA", "PrelevelTB", "Aliens", "Total_Cogs", "Total_Plasma",
      "Top_Level", "Black_Hole", "Nuke", "Tesla", "Merchant", "Rmt", "analytics",
      "TutorialA0", "TutorialA1", "TutorialA2", "TutorialA3", "TutorialA4", "TutorialA5", "TutorialA6",
      "TutorialA7", "TutorialA8", "TutorialA9", "TutorialA10", "TutorialA11", "TutorialA12", "TutorialA13",
      "TutorialA14", "TutorialA15",
      "TutorialB0", "TutorialB1", "TutorialB2", "TutorialB3", "TutorialB4", "TutorialB5", "TutorialB6",
      "TutorialB7", "TutorialB8", "TutorialB9", "TutorialB10", "TutorialB11", "TutorialB12", "TutorialB13",
      "TutorialB14", "TutorialB15",
      "Stack0", "Stack1", "Stack2", "Stack3", "Stack4", "Stack5", "Stack6", "Stack7", "Stack8", "Stack9",
      "Stack10", "Stack11", "Stack12", "Stack13", "Stack14",
      "Upgrade0", "Upgrade1", "Upgrade2", "Upgrade3", "Upgrade4", "Upgrade5", "Upgrade6", "Upgrade7",
      "Upgrade8", "Upgrade9", "Upgrade10", "Upgrade11", "Upgrade12", "Upgrade13", "Upgrade14",
      "Value0", "Value1", "Value2", "Value3", "Value4", "Value5", "Value6", "Value7", "Value8", "Value9",
      "Value10", "Value11", "Value12", "Value13", "Value14",
      "Boosters_Used0", "Boosters_Used1", "Boosters_Used2", "Boosters_Used3", "Boosters_Used4",
      "Boosters_Used5", "Boosters_Used6", "Boosters_Used7", "Boosters_Used8", "Boosters_Used9",
      "Boosters_Used10", "Boosters_Used11", "Boosters_Used12", "Boosters_Used13", "Boosters_Used14",
  };
  // clang-format on
  AskedStorage storage;
  const Progress progress(storage);
  EXPECT_THAT(storage.asked, testing::UnorderedElementsAreArray(keys));
}

}  // namespace
}  // namespace tessaryn
