#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// How a sprite fills its place: at its own size, stretched with its borders kept, or repeated.
enum class DrawMode { kSimple, kSliced, kTiled };
inline std::vector<std::string_view> EnumNames(DrawMode) { return {"simple", "sliced", "tiled"}; }

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Class<SpriteRenderer>& c);

  /// Edits to its pixels belong to it: a clone or a renderer that is given this sprite gets them as they are then.
  Sprite sprite;
  /// Mirror the picture about its pivot, and nothing else of the object.
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::kSimple;
  /// The size when sliced or tiled, in local units; the pivot keeps its share of it.
  Vec2 size{1, 1};
  /// Shifts the pattern when tiled, in tiles; for belts and running water.
  Vec2 tileOffset;
  /// A rim round the picture's silhouette, as for selection; none while transparent. Its width is in world units.
  Color highlight{1, 1, 1, 0};
  float highlightWidth = 0.04F;

  /// See `Sprite::Pixels` and `Sprite::EditPixels`. Other renderers showing the same file are not affected.
  const PixelBuffer& Pixels() const { return sprite.Pixels(); }
  PixelBuffer& EditPixels() { return sprite.EditPixels(); }
  /// Where a world point lies among `Pixels`, counted from their bottom left corner, flips included.
  Vec2 WorldToPixel(Vec2 worldPoint) const;

  /// Draws only the part inside a simple polygon in the object's space, of either winding; empty draws all again.
  void SetOutline(std::vector<Vec2> polygon) { outline_ = std::move(polygon); }
  const std::vector<Vec2>& Outline() const { return outline_; }

  std::optional<Rect> LocalBounds() const override;
  void Draw(Painter& painter, const Pose& pose) const override;
  void OnCloned(const Component& original) override;

 private:
  Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
  Rect PictureRect() const;
  void DrawPicture(Painter& painter, const Pose& pose, Color tint) const;

  std::vector<Vec2> outline_;
};

}  // namespace engine
