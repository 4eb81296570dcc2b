#pragma once

#include "engine/scene/component.h"

namespace machines {

/// A machine that a press starts, and that says so until one of its kind has been used in either sandbox.
class HintedMachine : public engine::Component {
 public:
  static void Describe(engine::Class<HintedMachine>& c);
  /// Overrides call this first.
  void OnWake() override;

  engine::Ref<engine::Object> guide;

 protected:
  explicit HintedMachine(const char* preferenceKey) : key_(preferenceKey) {}
  void RetireHint();

 private:
  const char* key_;
};

}  // namespace machines
