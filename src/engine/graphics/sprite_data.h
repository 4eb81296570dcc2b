#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace engine {

class SvgPicture;

/// What the copies of a `Sprite` share.
struct SpriteData {
  /// Tells pictures apart in the texture cache, where an address could be reused.
  uint64_t id = 0;
  /// Rises with each edit.
  uint64_t version = 0;
  std::string name;
  Rect bounds;
  Border border;
  float pixelsPerUnit = kSvgUnitsPerUnit;
  bool hardPixels = false;
  /// None once edited, and for a sprite made from pixels.
  std::shared_ptr<const SvgPicture> svg;

  /// The file's picture that this one is an edit of, or none.
  std::shared_ptr<const SpriteData> unedited;

  // All are made on first use.
  mutable std::optional<PixelBuffer> pixels;
  mutable std::optional<std::vector<Vec2>> hull;
  /// The drawing by level of detail, kept for the edits that are laid over it.
  mutable std::map<int, PixelBuffer> drawings;

  const PixelBuffer& Pixels() const;
  /// The convex hull of the visible pixels, in the sprite's own space.
  const std::vector<Vec2>& Hull() const;
};

}  // namespace engine
