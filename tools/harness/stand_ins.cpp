/*
 * Keeps what the game asks of its ports in plain containers, for tests to look up afterwards.
 * Drawing calls last until the next frame begins, while names of loaded textures, counts of sounds
 * and saved values carry over from frame to frame.
 */
#include "harness/stand_ins.h"

#include <algorithm>

namespace tessaryn {

const RecordingCanvas::SpriteCall* RecordingCanvas::drawn(const Sprite& sprite) const {
  // Compares addresses, so an equal copy of the sprite is not found. Of several calls the first is
  // given.
  const auto call = std::ranges::find(sprites, &sprite, &SpriteCall::sprite);
  return call == sprites.end() ? nullptr : &*call;
}

const RecordingCanvas::TextCall* RecordingCanvas::drawn(std::string_view text) const {
  const auto call = std::ranges::find(texts, text, &TextCall::text);
  return call == texts.end() ? nullptr : &*call;
}

void RecordingCanvas::begin_frame(Vec2, Colour) {
  sprites.clear();
  texts.clear();
  vertices.clear();
}

void RecordingCanvas::draw_sprite(const Sprite& sprite, const Rect& part, Vec2 position, const Look& look) {
  // The insert succeeds only for a name that was not resident, so a second draw of the same sprite
  // is not late.
  if (resident.insert(sprite.name).second) loaded_late.insert(sprite.name);
  sprites.push_back({&sprite, part, position, look});
}

void RecordingCanvas::draw_text(const Font& font, std::string_view text, Vec2 position,
                                const TextLook& look) {
  if (resident.insert(font.name).second) loaded_late.insert(font.name);
  texts.push_back({std::string(text), position, look});
}

void RecordingCanvas::draw_triangles(std::span<const Vertex> corners, Blend) {
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

int RecordingMixer::times_played(const Sound& sound) const {
  const auto found = plays_.find(&sound);
  return found == plays_.end() ? 0 : found->second;
}

const RecordingMixer::Loop* RecordingMixer::loop_of(const Sound& track) const {
  const Loop* latest = nullptr;
  for (const auto& [voice, loop] : loops) {
    // Voices are numbered upwards and the map is in their order, so the last match is the latest.
    if (loop.sound == &track) latest = &loop;
  }
  return latest;
}

Voice RecordingMixer::play(const Sound& sound, int, Repeat repeat, double gain) {
  ++plays_[&sound];
  const Voice voice{voices_++};
  // A sound that does not loop gets a voice and is counted, but leaves no entry here.
  if (repeat == Repeat::loop) loops[voice] = {&sound, gain};
  return voice;
}

void RecordingMixer::set_gain(Voice voice, double gain, double fade_ms) {
  if (const auto found = loops.find(voice); found != loops.end()) {
    // The gain is the final one at once, and the fade is only noted. A voice without a loop is
    // ignored.
    found->second = {found->second.sound, gain, fade_ms};
  }
}

void RecordingMixer::stop(const Sound& sound) {
  std::erase_if(loops, [&](const auto& entry) { return entry.second.sound == &sound; });
}

std::optional<double> MemoryStorage::read(std::string_view, std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryStorage::write(std::string_view, std::span<const SavedValue> changes) {
  // Counts calls: three changes in one call add 1.
  ++writes;
  for (const SavedValue& change : changes) values[change.key] = change.value;
}

std::vector<int> RecordingServices::pending() const {
  std::vector<int> ids;
  for (const auto& [id, notification] : notifications) ids.push_back(id);
  return ids;
}

}  // namespace tessaryn
