// The outside services on a machine that has none of them. They take every request, send nothing
// anywhere, and never answer.
#pragma once

#include "engine/ports/services.h"

namespace tessaryn {

class OfflineAdvertising final : public Advertising {
 public:
  void initialise(std::string_view, std::string_view) override {}
  void request_consent(const ConsentRequest&) override {}
  bool personalised_allowed() const override { return personalised_; }
  void allow_personalised(bool allowed) override { personalised_ = allowed; }

  void add_banner(std::string_view, int) override {}
  Vec2 banner_size() const override { return {}; }
  void move_banner(Vec2) override {}
  void show_banner() override {}
  void hide_banner() override {}

  void load_interstitial() override {}
  void show_interstitial() override {}

  void load_rewarded_video(std::string_view) override {}
  std::string rewarded_video_status() const override { return "Not Ready"; }
  void show_rewarded_video() override {}

  std::vector<Answer> take_answers() override { return {}; }

 private:
  bool personalised_ = false;
};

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
