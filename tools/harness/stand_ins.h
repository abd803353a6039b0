// The engine's ports without a machine behind them. They remember what they were asked.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/ports.h"
#include "engine/random.h"

namespace tessaryn {

// Keeps the calls of the latest frame.
class RecordingCanvas : public Canvas {
 public:
  // The sprite is held by address and must still exist when the call is looked at.
  struct SpriteCall {
    const Sprite* sprite;
    Rect part;
    Vec2 position;
    Look look;
  };
  struct TextCall {
    // A copy, since the caller's text may be gone by the time a test reads it.
    std::string text;
    Vec2 position;
    TextLook look;
  };

  std::vector<SpriteCall> sprites;
  std::vector<TextCall> texts;
  std::vector<Vertex> vertices;
  Vec2 surface_size;
  // Names of the sprites and fonts that count as loaded. These are views, so the names themselves
  // must outlive the canvas.
  std::set<std::string_view> resident;
  // Names that stay resident through `release_textures`.
  std::set<std::string_view> kept;
  // Drawn without having been warmed, in any frame so far.
  std::set<std::string_view> loaded_late;
  // Images made less images freed: three made and two freed leave 1.
  int live_images = 0;

  const SpriteCall* drawn(const Sprite& sprite) const;
  const TextCall* drawn(std::string_view text) const;

  void set_surface_size(Vec2 pixels) override { surface_size = pixels; }
  void set_sprite_scale(double) override {}
  void warm(const Sprite& sprite) override { resident.insert(sprite.name); }
  void warm(const Font& font) override { resident.insert(font.name); }
  // Warming first keeps every kept name among the resident ones, so a kept sprite is never late.
  void keep(const Sprite& sprite) override {
    warm(sprite);
    kept.insert(sprite.name);
  }
  // A sprite that was warmed but not kept is late if it is drawn after this without being warmed
  // again.
  void release_textures() override { resident = kept; }
  void begin_frame(Vec2, Colour) override;
  void set_view(const Rect&, const Rect&) override {}
  void end_frame() override {}
  void draw_sprite(const Sprite& sprite, const Rect& part, Vec2 position, const Look& look) override;
  void draw_text(const Font& font, std::string_view text, Vec2 position, const TextLook& look) override;
  void draw_triangles(std::span<const Vertex> corners, Blend) override;
  ImageId create_image(Vec2) override { return ImageId{++live_images}; }
  void free_image(ImageId) override { --live_images; }
  // Nothing marks the start of an image, so what is drawn into it lands in the same lists as the
  // rest of the frame.
  void begin_image(ImageId, const Rect&) override {}
  void end_image() override {}
  void draw_image(ImageId, const Rect&) override {}
};

// Fades are over at once, and so is every sound that does not loop.
class RecordingMixer : public Mixer {
 public:
  struct Loop {
    const Sound* sound;
    double gain;
    // Stays 0 until `set_gain` gives the loop a fade.
    double fade_ms = 0;
  };

  // Loops that have not been stopped. One sound may have several, each under its own voice.
  std::map<Voice, Loop> loops;

  int times_played(const Sound& sound) const;
  // The latest playing of a track, or null.
  const Loop* loop_of(const Sound& track) const;

  void set_channel_count(int) override {}
  void set_master_gain(double) override {}
  Voice play(const Sound& sound, int priority, Repeat repeat, double gain) override;
  void set_gain(Voice voice, double gain, double fade_ms) override;
  // True for loops alone: a sound played once is never playing, even straight after `play`.
  bool is_playing(const Sound& sound) const override { return loop_of(sound) != nullptr; }
  // Ends this one loop and leaves others of the same sound going. An unknown voice does nothing.
  void stop(Voice voice) override { loops.erase(voice); }
  void stop(const Sound& sound) override;
  void stop_all() override { loops.clear(); }

 private:
  // Playings by the sound's address, looped or not. Stopping a sound does not lower its count.
  std::map<const Sound*, int> plays_;
  // The next voice to give out. It only rises, so a stopped loop's voice is not given to a later
  // sound.
  int voices_ = 0;
};

using SaveValues = std::map<std::string, double, std::less<>>;

// A save file of one section.
class MemoryStorage : public Storage {
 public:
  SaveValues values;
  // Calls to `write`, however many values each one brought.
  int writes = 0;

  std::optional<double> read(std::string_view section, std::string_view key) const override;
  void write(std::string_view section, std::span<const SavedValue> changes) override;
  // An empty map counts as no save file, so a game given no values starts without one.
  bool exists() const override { return !values.empty(); }
  std::string location() const override { return "memory"; }
};

// Answers from its fields, which a test may change at any time, and keeps the game's requests in
// others.
class ScriptedDevice : public Device {
 public:
  OperatingSystem system = OperatingSystem::linux_desktop;
  DeviceKind device_kind = DeviceKind::other;
  Vec2 display;
  Tilt held_at;
  bool online = true;
  // Does not advance by itself: time passes only when a test changes it.
  double now = 46000;
  // The source of `entropy`. Seeding it alike gives the game the same numbers in each run.
  Random seeds;

  std::string caption;
  Rect window;
  // Every address in the order asked for, repeats included, whereas the caption and the window
  // keep only the latest request.
  std::vector<std::string> opened;

  OperatingSystem operating_system() const override { return system; }
  DeviceKind kind() const override { return device_kind; }
  Vec2 display_size() const override { return display; }
  Tilt tilt() const override { return held_at; }
  bool network_connected() const override { return online; }
  double date_time() const override { return now; }
  std::uint64_t entropy() override { return seeds.bits(); }
  void set_caption(std::string_view text) override { caption = text; }
  void place_window(const Rect& where) override { window = where; }
  void hide_system_bars() override {}
  void keep_screen_awake() override {}
  void report_taps_plainly() override {}
  void open_address(std::string_view address) override { opened.emplace_back(address); }
};

// Says only what a test puts into `answers`.
class ScriptedAdvertising : public Advertising {
 public:
  // Waiting for the game to take them. No request adds one, so a test must put in the reply that
  // it wants.
  std::vector<Answer> answers;
  bool video_ready = false;
  bool personalised = false;

  // Changed only by showing and hiding; adding a banner is counted but does not show it.
  bool banner_shown = false;
  Vec2 banner_corner;
  std::map<std::string, int> calls;  // by the request's name

  void initialise(std::string_view, std::string_view) override { ++calls["initialise"]; }
  void request_consent(const ConsentRequest&) override { ++calls["request_consent"]; }
  bool personalised_allowed() const override { return personalised; }
  void allow_personalised(bool allowed) override { personalised = allowed; }
  void add_banner(std::string_view, int) override { ++calls["add_banner"]; }
  Vec2 banner_size() const override { return {320, 50}; }
  void move_banner(Vec2 corner) override { banner_corner = corner; }
  void show_banner() override { banner_shown = true; }
  void hide_banner() override { banner_shown = false; }
  void load_interstitial() override { ++calls["load_interstitial"]; }
  void show_interstitial() override { ++calls["show_interstitial"]; }
  void load_rewarded_video(std::string_view) override { ++calls["load_rewarded_video"]; }
  // Depends on `video_ready` alone, so asking for a video to be loaded does not make it ready.
  std::string rewarded_video_status() const override { return video_ready ? "Ready" : "Not Ready"; }
  void show_rewarded_video() override { ++calls["show_rewarded_video"]; }
  // Hands over the list and leaves an empty one, so each answer is delivered once.
  std::vector<Answer> take_answers() override { return std::exchange(answers, {}); }
};

// One object behind three ports, so a test finds all their records in one place.
class RecordingServices : public Analytics, public GameServices, public Notifications {
 public:
  bool cloud = false;

  int analytics_starts = 0;
  int sign_ins = 0;
  int cloud_copies = 0;
  // Holds an entry for each request, so an achievement unlocked twice is here twice.
  std::vector<std::string> achievements;
  // Those scheduled and not cancelled, by the number that `schedule` gave them.
  std::map<int, Notification> notifications;

  void initialise(std::string_view, std::string_view) override { ++analytics_starts; }
  void sign_in() override { ++sign_ins; }
  void unlock_achievement(std::string_view id) override { achievements.emplace_back(id); }
  bool cloud_enabled() const override { return cloud; }
  void share_to_cloud(std::string_view) override { ++cloud_copies; }
  std::vector<int> pending() const override;
  void cancel(int id) override { notifications.erase(id); }
  // Numbers start at 1 and are not used again: after 1 is cancelled, the next is 2.
  void schedule(const Notification& notification) override { notifications[++scheduled_] = notification; }

 private:
  int scheduled_ = 0;
};

struct StandIns {
  RecordingCanvas canvas;
  RecordingMixer mixer;
  MemoryStorage storage;
  ScriptedDevice device;
  ScriptedAdvertising advertising;
  RecordingServices services;

  // The services are given three times, once for each interface they fulfil.
  Ports ports() { return {canvas, mixer, storage, device, advertising, services, services, services}; }
};

}  // namespace tessaryn
