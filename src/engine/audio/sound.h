#pragma once

#include <string>

#include "engine/value.h"

namespace engine {

/// A clip, made at build time from its recipe in content/sounds; none by default.
class Sound {
 public:
  Sound() = default;
  /// Throws `DataError` when there is no such recipe.
  static Sound Named(const Value& name);

  /// "shots/pistol"
  const std::string& Name() const { return name_; }
  /// Its length at pitch 1.
  float Seconds() const { return seconds_; }
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Sound&) const = default;

 private:
  std::string name_;
  float seconds_ = 0;
};

}  // namespace engine
