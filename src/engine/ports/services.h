// Outside services. The game sends requests and relies on no result; what a service has to say comes
// back as an answer at the beginning of a later step.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace tessaryn {

class Painter;

struct Answer {
  std::map<std::string, std::variant<double, std::string>, std::less<>> values;

  bool has(std::string_view key) const { return values.contains(key); }
  bool is(std::string_view key, double number) const { return holds<double>(key, number); }
  bool is(std::string_view key, std::string_view text) const { return holds<std::string>(key, text); }

 private:
  template <class Stored, class Wanted>
  bool holds(std::string_view key, Wanted wanted) const {
    const auto found = values.find(key);
    const Stored* value = found == values.end() ? nullptr : std::get_if<Stored>(&found->second);
    return value && *value == wanted;
  }
};

struct ConsentRequest {
  std::string publisher_id;
  std::string privacy_address;
  bool offer_personalised = false;
  bool offer_non_personalised = false;
  bool offer_ad_free = false;
};

class Advertising {
 public:
  // The "id" of its answers.
  static constexpr double answer_id = 9817;

  virtual ~Advertising() = default;

  virtual void initialise(std::string_view interstitial_unit, std::string_view app_id) = 0;
  virtual void request_consent(const ConsentRequest& request) = 0;
  virtual bool personalised_allowed() const = 0;
  virtual void allow_personalised(bool allowed) = 0;

  // The banner is measured and placed in display pixels.
  virtual void add_banner(std::string_view unit, int size_kind) = 0;
  virtual Vec2 banner_size() const = 0;
  virtual void move_banner(Vec2 corner) = 0;
  virtual void show_banner() = 0;
  virtual void hide_banner() = 0;

  virtual void load_interstitial() = 0;
  virtual void show_interstitial() = 0;

  virtual void load_rewarded_video(std::string_view unit) = 0;
  // "Ready" when a video can be shown.
  virtual std::string rewarded_video_status() const = 0;
  virtual void show_rewarded_video() = 0;

  // The answers that have come in since the last call.
  virtual std::vector<Answer> take_answers() = 0;
  // The last word in every frame, for a client that has no window of its own.
  virtual void draw_over(Painter&, Vec2 /*screen_size*/) const {}
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void initialise(std::string_view game_key, std::string_view secret_key) = 0;
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void sign_in() = 0;
  virtual void unlock_achievement(std::string_view id) = 0;
  virtual bool cloud_enabled() const = 0;
  virtual void share_to_cloud(std::string_view file) = 0;
};

struct Notification {
  double date_time = 0;
  std::string title;
  std::string text;
  std::string data;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual std::vector<int> pending() const = 0;
  virtual void cancel(int id) = 0;
  virtual void schedule(const Notification& notification) = 0;
};

}  // namespace tessaryn
