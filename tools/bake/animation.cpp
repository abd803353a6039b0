/*
 * Works out what each animation element of an SVG tree yields at one moment and writes it into its
 * parent's attribute as a plain value. hold_still walks the tree in document order, drops children
 * that belong to other frames and hands the others to apply, which says whether the child was an
 * animation and so has to go too. Each animation sees what its earlier siblings have already
 * written, so their order matters, above all for additive ones. Malformed input ends in a
 * std::runtime_error.
 */
#include "bake/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/values.h"

namespace tessaryn::bake {
namespace {

// Keeps a frame that falls exactly on a key time from landing just before it.
constexpr double tolerance = 1e-6;

std::string text_of(pugi::xml_node element, const char* attribute) {
  return element.attribute(attribute).value();
}

void require(bool sound, pugi::xml_node animation, const std::string& complaint) {
  if (sound) return;
  throw std::runtime_error("<" + std::string(animation.name()) + "> of '" +
                           text_of(animation, "attributeName") + "' " + complaint);
}

double seconds(pugi::xml_attribute time, double absent) {
  // "500ms" gives 0.5, while "2s" is read as 2 because the conversion stops at the unit; a missing
  // attribute gives `absent`.
  return std::string_view(time.value()).ends_with("ms") ? time.as_double() / 1000 : time.as_double(absent);
}

pugi::xml_attribute target_of(pugi::xml_node animation) {
  return animation.parent().attribute(animation.attribute("attributeName").value());
}

void set_target(pugi::xml_node animation, const std::string& value) {
  pugi::xml_attribute target = target_of(animation);
  if (!target) target = animation.parent().append_attribute(animation.attribute("attributeName").value());
  target = value.c_str();
}

// "2" and "2 1" are both scales; they blend once both are spelled out.
std::string spelled_out(const std::string& value, const std::string& transform) {
  // A rotation of "45" becomes "45 0 0", which can blend with "90 50 50". Values without one of
  // these types pass through unchanged.
  if (numbers_in(value).size() != 1) return value;
  if (transform == "scale") return value + " " + value;
  if (transform == "translate") return value + " 0";
  if (transform == "rotate") return value + " 0 0";
  return value;
}

std::vector<std::string> values_of(pugi::xml_node animation) {
  std::vector<std::string> values = split(text_of(animation, "values"), ';');
  if (values.empty()) {
    require(animation.attribute("to"), animation, "needs values, or from and to");
    // Without a from, the animation starts at the value the attribute has now, or at 0 if it has
    // none.
    values = {animation.attribute("from").as_string(target_of(animation).as_string("0")),
              text_of(animation, "to")};
  }
  for (std::string& value : values) value = spelled_out(value, text_of(animation, "type"));
  return values;
}

// Four values without keyTimes get 0, 0.25, 0.5, 0.75 when discrete, so that the last one also
// holds for a quarter of the run, and otherwise 0, 1/3, 2/3, 1, so that the last one is reached at
// the end. value_at returns early for a single value, for which count - 1 would be a division by
// zero.
std::vector<double> key_times(pugi::xml_node animation, std::size_t count, bool discrete) {
  std::vector<double> times = numbers_in(text_of(animation, "keyTimes"));
  if (times.empty()) {
    for (std::size_t i = 0; i < count; ++i)
      times.push_back(static_cast<double>(i) / (discrete ? count : count - 1));
  }
  require(times.size() == count, animation, "needs as many keyTimes as values");
  require(std::ranges::is_sorted(times), animation, "has keyTimes out of order");
  return times;
}

double eased(pugi::xml_node animation, std::size_t interval, double fraction) {
  const auto splines = split(text_of(animation, "keySplines"), ';');
  require(!splines.empty(), animation, "needs keySplines");
  // When there are fewer splines than intervals, the last spline serves the remaining ones.
  const auto handles = numbers_in(splines[std::min(interval, splines.size() - 1)]);
  require(handles.size() == 4, animation, "needs four numbers in each of its keySplines");
  const auto curve = [](double a, double b, double t) {
    return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t;
  };
  // Bisects for the curve parameter whose x equals `fraction`, then returns the y found there.
  // Halving an interval of 1 down to the tolerance takes 20 rounds.
  double low = 0, high = 1;
  while (high - low > tolerance) {
    const double middle = (low + high) / 2;
    (curve(handles[0], handles[2], middle) < fraction ? low : high) = middle;
  }
  return curve(handles[1], handles[3], low);
}

std::string value_at(pugi::xml_node animation, double progress) {
  const auto values = values_of(animation);
  if (values.size() == 1) return values[0];
  const std::string mode = text_of(animation, "calcMode");
  const auto times = key_times(animation, values.size(), mode == "discrete");
  // With times 0, 0.5, 1 and a progress of 0.75, next is 2 and last is 1, so the blend is halfway
  // between values 1 and 2. A progress of 1 puts next past the end and gives the last value.
  const std::size_t next = std::ranges::upper_bound(times, progress + tolerance) - times.begin();
  if (next == 0) return values[0];
  const std::size_t last = next - 1;
  if (mode == "discrete" || next == values.size()) return values[last];
  // The tolerance above can pick a key that lies just ahead of progress, which would make the
  // fraction slightly negative.
  const double fraction = std::max(0.0, (progress - times[last]) / (times[next] - times[last]));
  return blend(values[last], values[next], mode == "spline" ? eased(animation, last, fraction) : fraction);
}

// In runs of the animation since its beginning.
double elapsed(pugi::xml_node animation, Moment moment) {
  const double duration = seconds(animation.attribute("dur"), 1);
  require(duration > 0, animation, "needs a dur above 0");
  return (moment.seconds() - seconds(animation.attribute("begin"), 0)) / duration;
}

bool freezes(pugi::xml_node animation) { return text_of(animation, "fill") == "freeze"; }

double progress_at(pugi::xml_node animation, Moment moment) {
  const double runs = elapsed(animation, moment);
  if (freezes(animation)) return std::clamp(runs, 0.0, 1.0);
  // Keeps the part within the current run, so 2.5 runs give 0.5, and -0.25, before the beginning,
  // gives 0.75. The tolerance turns 1.9999999 runs into the start of the third run; on the last
  // frame of a picture that does not loop it works the other way, so that exactly 1 run stays at 1
  // and does not jump back to 0.
  return runs - std::floor(moment.is_very_end() ? runs - tolerance : runs + tolerance);
}

void apply_set(pugi::xml_node set, Moment moment) {
  // On the very last frame a set that has lasted exactly one run still counts, and one that would
  // only begin there does not.
  const double runs = elapsed(set, moment) + (moment.is_very_end() ? -tolerance : tolerance);
  if (runs >= 0 && (runs < 1 || freezes(set))) set_target(set, text_of(set, "to"));
}

void apply_animation(pugi::xml_node animation, Moment moment, bool transform) {
  const std::string before = target_of(animation).value();
  const bool adds = text_of(animation, "additive") == "sum" && !before.empty();
  const bool waiting = freezes(animation) && elapsed(animation, moment) < -tolerance;
  // Before its beginning a freezing animation leaves an existing value alone. If there is none, or
  // if it adds to it, it applies its value at progress 0.
  if (waiting && !adds && !before.empty()) return;

  std::string value = value_at(animation, progress_at(animation, moment));
  if (transform) value = animation.attribute("type").as_string("translate") + ("(" + value + ")");
  // Transforms add up by standing in one list, as in "translate(5 0) rotate(45)"; other values are
  // summed.
  if (adds) value = transform ? before + " " + value : sum(before, value);
  set_target(animation, value);
}

// Returns whether the element is an animation.
bool apply(pugi::xml_node element, Moment moment) {
  const std::string_view name = element.name();
  if (name != "set" && !name.starts_with("animate")) return false;
  const bool transform = name == "animateTransform";
  // The default is written into the element itself because target_of and set_target read the name
  // from there.
  if (transform && !element.attribute("attributeName"))
    element.append_attribute("attributeName") = "transform";
  require(name != "animateMotion", element, "is not supported: use <animateTransform>");
  require(element.attribute("attributeName"), element, "needs an attributeName");
  if (name == "set") apply_set(element, moment);
  else apply_animation(element, moment, transform);
  return true;
}

bool shows_in(pugi::xml_node element, int frame) {
  if (!element.attribute("data-frame")) return true;
  return std::ranges::any_of(split(text_of(element, "data-frame"), ','), [&](const std::string& range) {
    const auto ends = numbers_in(range);
    if (ends.empty() || ends.size() > 2)
      throw std::runtime_error("data-frame has no range in '" + range + "'");
    // Both ends are included, and a single number is both ends at once. The abs drops the sign
    // when the hyphen in "3-7" has been read as part of the second number.
    return frame >= ends.front() && frame <= std::abs(ends.back());
  });
}

}  // namespace

void hold_still(pugi::xml_node element, Moment moment) {
  for (pugi::xml_node child = element.first_child(), next; child; child = next) {
    // Fetched first, because a removed child no longer leads to its sibling.
    next = child.next_sibling();
    if (!shows_in(child, moment.frame) || apply(child, moment)) element.remove_child(child);
    else hold_still(child, moment);
  }
}

}  // namespace tessaryn::bake
