/*
 * Declares a switch whose one flag drives both a list of objects and an image's sprite.
 */
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

/// Switches a group of objects on and off.
class ButtonToogle : public engine::Component {
 public:
  static void Describe(engine::Class<ButtonToogle>& c);

  void OnButtonToogleClick();

  engine::Sprite SpriteOn;
  engine::Sprite SpriteOff;
  engine::Ref<engine::ui::Image> m_Sprite;
  std::vector<engine::Ref<engine::Object>> gameObjects;

 private:
  // Applied only on a press, so until then objects and sprite stay as they were set up.
  bool isOn = false;
};
