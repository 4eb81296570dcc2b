#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class ColorPicker;
}

namespace Plovik {

/// A swatch that sets a colour picker to the colour of its own image.
class SetColorButton : public engine::Component {
 public:
  static void Describe(engine::Class<SetColorButton>& c);
  void OnWake() override;

  void Click();

  engine::Ref<engine::ui::ColorPicker> colorPicker;
  engine::Color color;
};

}  // namespace Plovik
