#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace body {

/// Owns a limb's picture, in all three sets: draws wounds and paint into the limb's own pixels, and lets it burn.
/// Positions are world points, diameters pixels.
class LimbTexture : public engine::Component {
 public:
  static void Describe(engine::Class<LimbTexture>& c);

  /// Paints a disc. A limb has one paint colour at a time, so earlier paint takes the new colour too.
  void FillColorInPosition(engine::Vec2 position, engine::Color color, int targetDiameter);
  /// Draws a wound mark.
  virtual void TakeBlood(engine::Vec2 position, int targetDiameter) = 0;
  /// Shows another picture. Paint keeps to the shape that it had.
  void ChangeSprite(const engine::Sprite& updatedSprite);
  /// Starts the fire, and puts it out.
  virtual void HotBody() = 0;
  virtual void FireExit() = 0;

  void OnWake() override;
  /// Water puts the fire out.
  void OnStep() override;

  engine::Color targetColor;
  /// The inner ring of a wound, and the outer one.
  std::vector<engine::Color> cutColors;
  std::vector<engine::Color> fireColors;
  bool isFiring = false;

 protected:
  struct Spot {
    int x;
    int y;
  };

  Spot PixelAt(engine::Vec2 position) const;
  /// Calls `change` on each visible pixel of the square that reaches `half` pixels to either side.
  void ChangeSquare(Spot centre, int half, const std::function<void(engine::Pixel&)>& change);
  /// Takes the shown picture as the shape that paint keeps to. Its pure white pixels count as painted.
  void TakeMask();
  virtual void ShowPaint();
  bool IsInWater() const;

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;

 private:
  void ChangePixels(Spot centre, int diameter);

  /// The picture as it was when it was taken, with the painted pixels white.
  engine::Sprite maskedTexture;
};

}  // namespace body
