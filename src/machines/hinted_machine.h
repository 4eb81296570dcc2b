#pragma once

#include "core/grabable.h"
#include "engine/scene/component.h"

namespace machines {

/// A machine that a press starts, and that says so until one of its kind has been used in either sandbox.
/// The Plovik properties panel starts it through its tap action.
class HintedMachine : public engine::Component, public ISingleClickAction {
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
