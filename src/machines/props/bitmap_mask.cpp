/*
 * Paints on a sprite through a mask of the same size. Touches and collisions become discs of mask
 * pixels, and a changed mask leads to a new sprite in which painted pixels take the target colour
 * and the rest show the picture.
 */
#include "machines/props/bitmap_mask.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace {
constexpr Color kPainted{1, 1, 1, 1};
// Opaque on purpose: ChangePixels skips invisible mask pixels, so a transparent wipe could never
// be painted over again.
constexpr Color kWiped{0, 0, 0, 1};
constexpr Color kBruise{1, 0, 0, 1};
}  // namespace

void BitmapMask::Describe(Class<BitmapMask>& c) {
  c.Field("diameter", &BitmapMask::diameter, Within{0, 400})
      .Field("targetColor", &BitmapMask::targetColor)
      .Operation("fillColorInPosition", &BitmapMask::fillColorInPosition);
}

void BitmapMask::OnWake() {
  spriteTexture = Get<SpriteRenderer>()->sprite;
  // The mask starts from the picture's own pixels, so its invisible ones mark the area that paint
  // must not enter.
  maskColors = spriteTexture.Pixels();
  ChangeSprite(GetMaskedSprite());
}

void BitmapMask::OnFrame() {
  const auto& touches = input::Touches();
  if (!touches.empty()) Dab(ScreenToWorld(touches.back().position), touches.size() > 1 ? kPainted : kWiped);
}

void BitmapMask::fillColorInPosition(Vec2 point, Color color) {
  targetColor = color;
  Dab(point, kPainted);
  // Needed even if the dab changed no pixel, because a new colour must also reach the paint
  // already there.
  ChangeSprite(GetMaskedSprite());
}

void BitmapMask::Dab(Vec2 point, Color maskColor) {
  const Vec2 pixel = Get<SpriteRenderer>()->WorldToPixel(point);
  ChangePixels(static_cast<int>(pixel.x), static_cast<int>(pixel.y), diameter, maskColor);
}

void BitmapMask::ChangePixels(int centerX, int centerY, int width, Color color) {
  // Integer division: 50 and 51 both give 25, and a width below 2 sets nothing.
  const int radius = width / 2;
  const Pixel wanted = Pixel::From(color);
  bool changed = false;
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      const Pixel present = maskColors.At(centerX + x, centerY + y);
      // With a radius of 25 the offset (-20, -20) gives 800, over 625, and is left out. Skipping
      // pixels that already match keeps a resting finger from rebuilding the sprite each frame.
      if (x * x + y * y > radius * radius || !present.IsVisible() || present == wanted) continue;
      maskColors.Set(centerX + x, centerY + y, wanted);
      changed = true;
    }
  }
  if (changed) ChangeSprite(GetMaskedSprite());
}

Sprite BitmapMask::GetMaskedSprite() const {
  Sprite masked = spriteTexture;
  const std::span<Pixel> pixels = masked.EditPixels().All();
  for (size_t i = 0; i < pixels.size(); ++i) {
    // One index serves both buffers, so they must keep equal sizes.
    if (maskColors.All()[i] == Pixel::From(kPainted)) pixels[i] = Pixel::From(targetColor);
  }
  return masked;
}

void BitmapMask::ChangeSprite(const Sprite& sprite) { Get<SpriteRenderer>()->sprite = sprite; }

void ChangeColorByCollision::OnContactBegin(const Contact& contact) {
  for (const ContactPoint& each : contact.points) Get<BitmapMask>()->fillColorInPosition(each.point, kBruise);
}
