#pragma once

#include "engine/scene/component.h"

namespace core {

/// The base of what each sandbox set has its own version of, for code that is written once for all sets.
template <class T, class Base = engine::Component>
class SceneService : public Base {
 public:
  /// The one that woke last, or none. Never searches or warns.
  static engine::Ref<T> Current() { return current; }

  /// Overrides call this first.
  void OnWake() override { MakeCurrent(); }
  void MakeCurrent() { current = static_cast<T*>(this); }

 private:
  static inline engine::Ref<T> current;
};

}  // namespace core
