#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

/// Makes its object's picture paintable. The first finger wipes the paint off, and the second puts it on.
class BitmapMask : public engine::Component {
 public:
  static void Describe(engine::Class<BitmapMask>& c);
  void OnWake() override;
  void OnFrame() override;

  /// Paints at a world point. All paint shows in the latest colour.
  void fillColorInPosition(engine::Vec2 point, engine::Color color);
  /// Sets a disc of the mask, in pixels. White is paint.
  void ChangePixels(int centerX, int centerY, int width, engine::Color color);
  engine::Sprite GetMaskedSprite() const;
  void ChangeSprite(const engine::Sprite& sprite);

  /// Of the brush, in pixels.
  int diameter = 50;
  engine::Color targetColor{0, 0, 0, 0};

 private:
  void Dab(engine::Vec2 point, engine::Color maskColor);

  engine::Sprite spriteTexture;
  engine::PixelBuffer maskColors;
};

/// Leaves red paint on its object's `BitmapMask` wherever it is touched.
class ChangeColorByCollision : public engine::Component {
 public:
  void OnContactBegin(const engine::Contact& contact) override;
};
