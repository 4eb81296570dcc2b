#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/math.h"

namespace engine {

class DrawTarget;

/// A corner of a triangle. `uv` runs from (0, 0) at the sprite's bottom left to (1, 1), and must stay in that range.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// How a line looks, from its first point to its last.
struct Stroke {
  float width = 1;
  Color color;
  float endWidth = width;
  Color endColor = color;
  bool loop = false;
  /// Repeated along the line with its height fitted to the width, or stretched over it once.
  Sprite sprite;
  bool stretchSprite = false;
};

/// Draws, later things over earlier ones, in batches. It starts in screen pixels from the bottom left, y up.
/// Pictures and type are rasterised for the size at which they end up on the screen.
class Painter {
 public:
  explicit Painter(DrawTarget& target);
  ~Painter();

  // --- State ---

  /// Puts the space, the clipping and the blending back as they were when it goes out of scope.
  class Scope {
   public:
    explicit Scope(Painter& painter);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Painter& painter_;
  };

  /// From now on, coordinates are in the inner space of `pose`.
  void Transform(const Pose& pose);
  /// Each narrows what can be drawn on. Polygons are convex, of either winding.
  void Clip(const Rect& rect);
  void Clip(std::span<const Vec2> polygon);
  void ClipOut(std::span<const Vec2> polygon);
  void SetAdditive(bool additive);
  /// Draws sprites as their shapes alone, in the plain tint.
  void SetSilhouette(bool silhouette);

  /// The upright rectangle of the current space that holds all that can be drawn on.
  Rect View() const;
  /// Screen pixels to one unit of the current space.
  float PixelsPerUnit() const;

  // --- Pictures. A sprite that is none draws nothing. ---

  /// At its own size in world units, with its pivot at `pose`.
  void DrawSprite(const Sprite& sprite, const Pose& pose, Color tint = {});
  void DrawStretched(const Sprite& sprite, const Rect& rect, Color tint = {});
  /// Stretched between its borders, which are drawn `borderScale` units to the world unit (in reference pixels:
  /// `kSvgUnitsPerUnit`), and smaller where they would not fit.
  void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint = {}, float borderScale = 1);
  /// Repeated over `rect`, with one tile lying at `firstTile`.
  void DrawTiled(const Sprite& sprite, const Rect& rect, const Rect& firstTile, Color tint = {});

  // --- Shapes ---

  void FillRect(const Rect& rect, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  /// Three vertices each. Without a sprite they are filled with their colours, blended between the corners.
  void DrawTriangles(std::span<const Vertex> vertices, const Sprite& sprite = {});
  void DrawLine(std::span<const Vec2> points, const Stroke& stroke);

  // --- Text ---

  /// Aligned in `rect`, which it may overflow.
  void DrawText(std::string_view text, const Rect& rect, const TextStyle& style);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
