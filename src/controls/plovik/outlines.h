#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Plovik {

/// Shows a picture with a coloured rim, for as long as it is enabled.
class SpriteOutline : public engine::Component {
 public:
  static void Describe(engine::Class<SpriteOutline>& c);
  void OnStart() override;
  void OnFrame() override { ShowRim(color); }
  void OnDisable() override { ShowRim(color.WithAlpha(0)); }

  engine::Color color;
  /// In pixels of the picture.
  int outlineSize = 1;
  /// Replaces the renderer's picture, unless it is none.
  engine::Sprite sprt;

 private:
  void ShowRim(engine::Color rim) const;
};

/// Draws the rectangle that a finger drags out, and labels it with its area.
class DrawRect : public engine::Component {
 public:
  static void Describe(engine::Class<DrawRect>& c);
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::ui::Text> areaText;

 private:
  void ShowArea(float area) const;

  engine::Vec2 pressed_;
};

}  // namespace Plovik
