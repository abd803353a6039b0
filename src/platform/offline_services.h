// Analytics, game services and notifications on a machine that has none of them. They take every request
// and send nothing anywhere.
#pragma once

#include "engine/ports/services.h"

namespace tessaryn {

class OfflineAnalytics final : public Analytics {
 public:
  void initialise(std::string_view, std::string_view) override {}
};

class OfflineGameServices final : public GameServices {
 public:
  void sign_in() override {}
  void unlock_achievement(std::string_view) override {}
  bool cloud_enabled() const override { return false; }
  void share_to_cloud(std::string_view) override {}
};

class OfflineNotifications final : public Notifications {
 public:
  std::vector<int> pending() const override { return {}; }
  void cancel(int) override {}
  void schedule(const Notification&) override {}
};

}  // namespace tessaryn
