#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Painter;
class SpriteMask;

/// Something drawn in the world while it is enabled and its object is active. Its fields can be written at any time.
/// Renderers are found by walking the scene, so a subclass has no life-cycle callback to pass on.
class Renderer : public Component {
 public:
  static void Describe(Class<Renderer>& c);

  /// Higher is nearer; equals are drawn in tree order. docs/content.md lists the usual values.
  int order = 0;
  /// Multiplies whatever it draws. Applying it is up to `Draw`.
  Color color;
  /// Adds light instead of covering.
  bool additive = false;
  /// Limits where it shows, in place of any mask above it in the tree.
  Ref<SpriteMask> mask;

  /// Draws with a painter that is in world space and has the mask and blending set; its state is restored afterwards.
  /// `pose` is where the object appears this frame, between two physics steps. Must not change the game.
  virtual void Draw(Painter& painter, const Pose& pose) const = 0;

  /// What it covers in its object's space, so that it can be skipped when out of view; none means always draw.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  /// The upright world rectangle round `LocalBounds`; just the object's position when there are none.
  Rect Bounds() const;
};

/// Keeps the renderers on and below its object together: they are sorted among themselves by their own orders, and
/// drawn as one at the group's. Groups can nest.
class SortingGroup : public Component {
 public:
  static void Describe(Class<SortingGroup>& c);

  int order = 0;
};

}  // namespace engine
