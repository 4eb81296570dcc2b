#pragma once

#include <optional>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine::ui {

/// A part of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). Along an axis where `min` and `max`
/// differ, a frame stretches between them. In content: [x, y], [left, bottom, right, top] or one of
///   "top-left"      "top"      "top-right"      "top-stretch"      "stretch"
///   "left"          "center"   "right"          "middle-stretch"   "left-stretch", "center-stretch", "right-stretch"
///   "bottom-left"   "bottom"   "bottom-right"   "bottom-stretch"   (these three run from top to bottom)
struct Anchor {
  Vec2 min{0.5F, 0.5F};
  Vec2 max{0.5F, 0.5F};
};

/// Distances inward from a rectangle's edges. In content: one number, [horizontal, vertical] or
/// [left, bottom, right, top].
struct Margins {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// The rectangle of an interface object, in reference units, y up.
///
///   {"position": [-24, -24], "components": {"Frame": {"anchor": "top-right", "size": [120, 120]}}}
///
/// The **object's local position** is the offset from the anchor, and its local scale and angle apply too, so the
/// ordinary tweens and animations work. An object without a `Frame` fills its parent. The object's *world* pose means
/// nothing under a canvas: use the conversions below, create with `InstantiateUnder`, and re-parent with
/// `SetParent(parent, false)`. Fields can be changed at any time, and everything follows at once.
class Frame : public Component {
 public:
  static void Describe(Class<Frame>& c);

  Anchor anchor;
  /// Along the axes that do not stretch.
  Vec2 size{100, 100};
  /// Along the axes that stretch.
  Margins margins;
  /// Its own point, from (0, 0) to (1, 1), that sits on the anchor and about which it scales and turns. Without one,
  /// it lies inside the edges it is anchored to, is otherwise centred there, and it scales and turns about its centre.
  std::optional<Vec2> pivot;
  /// Inside a layout: its share of the room left over along a row or column.
  float grow = 0;

  /// Moves the anchor to that share of the parent, as a marker or a handle does.
  void AnchorAt(Vec2 fraction);

  /// Its size now, after stretching and layout and before scale.
  Vec2 ActualSize() const;
  /// The upright pixels that it covers.
  Rect ScreenRect() const;

  /// Its centre in pixels.
  Vec2 ScreenPoint() const;
  /// Set the object's local position so that its centre lies there.
  void SetScreenPoint(Vec2 pixel);
  void SetWorldPoint(Vec2 world);
  /// The local position that `SetScreenPoint` would set: the goal of a tween that flies it there.
  Vec2 LocalPositionAt(Vec2 pixel) const;

  bool Contains(Vec2 pixel) const;
};

/// Where an interface object lies on the screen.
struct Placement {
  /// Takes its own reference units, measured from its centre, to pixels.
  Pose pose;
  Vec2 size;

  Rect LocalRect() const { return Rect::Around({}, size); }
  Rect ScreenRect() const;
  bool Contains(Vec2 pixel) const;
  /// A pixel as a share of the rectangle, from (0, 0) at its bottom left to (1, 1); not clamped.
  Vec2 Fraction(Vec2 pixel) const;
};

/// For any object under a canvas, active or not, with or without a `Frame`.
Placement PlacementOf(const Object& object);
/// The centre of such an object in pixels.
Vec2 ScreenPointOf(const Object& object);

}  // namespace engine::ui

namespace engine {

template <>
struct Codec<ui::Anchor> {
  static void Read(ui::Anchor& target, const Value& value, const Scope& scope);
  static Value Write(const ui::Anchor& source);
};

template <>
struct Codec<ui::Margins> {
  static void Read(ui::Margins& target, const Value& value, const Scope& scope);
  static Value Write(const ui::Margins& source);
};

}  // namespace engine
