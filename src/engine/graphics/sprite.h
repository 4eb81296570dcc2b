#pragma once

#include <memory>
#include <string>

#include "engine/graphics/pixel_buffer.h"
#include "engine/math.h"

namespace engine {

class Value;
struct SpriteData;

/// SVG units to the world unit. In the interface, one SVG unit is one reference pixel.
inline constexpr float kSvgUnitsPerUnit = 100;

/// The edges of a picture that keep their size when it is stretched, in world units.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A picture with a size and a pivot; none by default, which measures zero and draws nothing.
/// It behaves as a value and is cheap to copy: copies share their pixels until one of them is edited.
/// Nothing here needs a display.
class Sprite {
 public:
  Sprite() = default;
  /// The picture content/sprites/NAME.svg. Throws `DataError` when it is missing or its root element is wrong.
  static Sprite Named(const Value& name);
  /// A picture made at run time, drawn with hard pixels. `pivot` runs from (0, 0) at the bottom left to (1, 1).
  static Sprite FromPixels(PixelBuffer pixels, float pixelsPerUnit, Vec2 pivot = {0.5, 0.5});

  /// The file it came from, edited or not; empty for none and for one made from pixels.
  const std::string& Name() const;
  explicit operator bool() const { return data_ != nullptr; }
  /// True for copies of the same picture, until one is edited.
  bool operator==(const Sprite&) const = default;

  // --- Measures, in world units ---

  Vec2 Size() const { return Bounds().Size(); }
  /// Its rectangle, with the pivot at the origin.
  Rect Bounds() const;
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 Pivot() const;
  Border Borders() const;

  // --- Pixels ---

  /// The resolution of `Pixels`: the file's data-pixels, or else 100.
  float PixelsPerUnit() const;
  /// Rasterised on first use. The reference lasts until this sprite is edited or replaced.
  const PixelBuffer& Pixels() const;
  /// The same pixels, to change in place; the first call makes them this sprite's own. Call it again in each frame in
  /// which you write, since that is what gets them uploaded, and do not keep the reference.
  /// The buffer must keep its size.
  PixelBuffer& EditPixels();
  /// Where a point of its own space lies among `Pixels`, counted from their bottom left corner.
  Vec2 ToPixel(Vec2 localPoint) const { return (localPoint - Bounds().min) * PixelsPerUnit(); }

  /// For the engine's drawing code.
  const SpriteData* data() const { return data_.get(); }

 private:
  std::shared_ptr<SpriteData> data_;
};

}  // namespace engine
