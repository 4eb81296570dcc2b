/*
 * Keeps two pictures for a limb: the one on show, and a mask in which painted pixels are pure
 * white. Painting marks a disc in the mask, then ShowPaint carries the marked pixels over to the
 * shown picture in the one current colour, so a new colour also redraws older paint. ChangeSquare
 * edits the shown pixels directly and leaves the mask alone. Waking fetches the renderer first,
 * since the rest works through it.
 */
#include "body/limb_texture.h"

#include "core/water.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"

using engine::Pixel;
using engine::Vec2;

namespace body {
namespace {
constexpr Pixel kPainted{255, 255, 255, 255};
}

void LimbTexture::Describe(engine::Class<LimbTexture>& c) {
  c.Field("targetColor", &LimbTexture::targetColor)
      .Field("cutColors", &LimbTexture::cutColors)
      .Field("fireColors", &LimbTexture::fireColors)
      .Readout("isFiring", &LimbTexture::isFiring)
      .Operation("ChangeSprite", &LimbTexture::ChangeSprite)
      .Operation("HotBody", &LimbTexture::HotBody)
      .Operation("FireExit", &LimbTexture::FireExit);
}

void LimbTexture::OnWake() {
  _spriteRenderer = Get<engine::SpriteRenderer>();
  TakeMask();
  ShowPaint();
}

void LimbTexture::OnStep() {
  if (isFiring && IsInWater()) FireExit();
}

bool LimbTexture::IsInWater() const { return core::IsInsideWater(Position()); }

void LimbTexture::ChangeSprite(const engine::Sprite& updatedSprite) { _spriteRenderer->sprite = updatedSprite; }

void LimbTexture::TakeMask() { maskedTexture = _spriteRenderer->sprite; }

LimbTexture::Spot LimbTexture::PixelAt(Vec2 position) const {
  const Vec2 pixel = _spriteRenderer->WorldToPixel(position);
  return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
}

void LimbTexture::ChangeSquare(Spot centre, int half, const std::function<void(Pixel&)>& change) {
  engine::PixelBuffer& pixels = _spriteRenderer->EditPixels();
  // The range is half open: a half of 2 covers offsets -2 to 1, a square of 4 by 4 pixels.
  for (int y = centre.y - half; y < centre.y + half; ++y) {
    for (int x = centre.x - half; x < centre.x + half; ++x) {
      Pixel pixel = pixels.At(x, y);
      if (!pixel.IsVisible()) continue;
      change(pixel);
      pixels.Set(x, y, pixel);
    }
  }
}

void LimbTexture::FillColorInPosition(Vec2 position, engine::Color color, int targetDiameter) {
  // Set first, because ChangePixels ends in ShowPaint, which reads it.
  targetColor = color;
  ChangePixels(PixelAt(position), targetDiameter);
}

void LimbTexture::ChangePixels(Spot centre, int diameter) {
  const int radius = diameter / 2;
  engine::PixelBuffer& mask = maskedTexture.EditPixels();
  for (int dy = -radius; dy < radius; ++dy) {
    for (int dx = -radius; dx < radius; ++dx) {
      const Spot spot{centre.x + dx, centre.y + dy};
      // With a diameter of 4 the radius is 2: offset (-2, 0) gives 4 and is painted, (-2, -1)
      // gives 5 and is not.
      if (dx * dx + dy * dy <= radius * radius && mask.At(spot.x, spot.y).IsVisible())
        mask.Set(spot.x, spot.y, kPainted);
    }
  }
  ShowPaint();
}

void LimbTexture::ShowPaint() {
  const engine::PixelBuffer& mask = maskedTexture.Pixels();
  // Unpainted limbs go on sharing one picture.
  if (std::ranges::find(mask.All(), kPainted) == mask.All().end()) return;
  engine::PixelBuffer& shown = _spriteRenderer->EditPixels();
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      // A pixel that is clear in the shown picture stays clear, so paint can't spill outside a
      // picture that was changed after the mask was taken.
      if (mask.At(x, y) == kPainted && shown.At(x, y).IsVisible()) shown.Set(x, y, Pixel::From(targetColor));
    }
  }
}

}  // namespace body
