/*
 * Shows interstitials and hides the banner on withdrawal; std::exchange clears `enabled` while
 * reading it, so a repeated withdraw() does nothing.
 */
#include "ads/interstitial.h"

#include <utility>

namespace tessaryn {

void o_admob::show_interstitial() {
  enabled = true;
  world().ports.advertising.show_interstitial();
  world().ports.advertising.load_interstitial();
}

void o_admob::withdraw() {
  if (std::exchange(enabled, false)) world().ports.advertising.hide_banner();
}

void o_iAds::on_create() {
  persistent = true;
  if (!exists<o_admob>()) create<o_admob>(position);
}

}  // namespace tessaryn
