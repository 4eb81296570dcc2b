#pragma once

#include <string>

#include "engine/value.h"

namespace engine {

struct AnimationData;

/// The clips and transitions of one file in content/animations (see docs/content.md); none by default.
class AnimationSet {
 public:
  AnimationSet() = default;
  /// Throws `DataError` when there is no such file or it is malformed.
  static AnimationSet Named(const Value& name);
  /// Takes `file` for the contents of a file of that name, unless that name is loaded already.
  static AnimationSet Define(const std::string& name, const Value& file);

  std::string Name() const;
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AnimationSet&) const = default;

  const AnimationData* Data() const { return data_; }

 private:
  const AnimationData* data_ = nullptr;
};

}  // namespace engine
