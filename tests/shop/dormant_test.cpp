/*
 * Steps a counting figure until it meets its balance and checks which tab names are active.
 */
#include <gtest/gtest.h>

#include "shop/dormant/counted_balance.h"
#include "shop/dormant/tab_name.h"

namespace tessaryn {
namespace {

TEST(CountedBalance, ArrivesInMoreStepsTheFurtherItHasToGo) {
  // The distance decides, not the sign: -25 takes 15 steps, between 10 for 7 and 20 for 50.
  const std::pair<double, int> cases[] = {{7, 10}, {-25, 15}, {50, 20}, {99, 25}, {-10000, 30}};
  for (const auto& [balance, expected_steps] : cases) {
    CountedBalance figure;
    int steps = 0;
    for (; steps < 100 && !same(figure.value, balance); ++steps) figure.step(balance);
    EXPECT_EQ(steps, expected_steps);
  }
}

TEST(NamedTab, OnlyTheFirstIsShown) {
  for (int number = 1; number <= 4; ++number) {
    NamedTab tab;
    tab.sc_tab_name(number);
    EXPECT_FALSE(tab.tab_name.empty());
    EXPECT_EQ(tab.active, number == 1);
  }
}

}  // namespace
}  // namespace tessaryn
