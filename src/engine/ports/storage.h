// The one file in which a game keeps numbers between launches.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessaryn {

struct SavedValue {
  std::string key;
  double value = 0;
};

class Storage {
 public:
  virtual ~Storage() = default;

  // Nothing for a key that is missing or does not hold a finite number.
  virtual std::optional<double> read(std::string_view section, std::string_view key) const = 0;
  // Writes all of the values or none, and leaves every other key as it is.
  virtual void write(std::string_view section, std::span<const SavedValue> values) = 0;

  virtual bool exists() const = 0;
  virtual std::string location() const = 0;
};

}  // namespace tessaryn
