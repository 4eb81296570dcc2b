#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

/// An actor's energy bar.
class ItemHeathVisible : public engine::Component {
 public:
  static void Describe(engine::Class<ItemHeathVisible>& c);

  /// Fills the bar.
  void Setup(int maximum);
  /// The bar hides at 0 or less.
  void SetValue(int value);
  void Reduce() { SetValue(_currentValue - 1); }

  engine::Ref<engine::ui::Slider> healthValue;
  /// May be none.
  engine::Ref<engine::ui::Image> radialValue;

 private:
  int _maxValue = 0;
  int _currentValue = 0;
};
