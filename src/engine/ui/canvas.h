#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// A screen canvas always shows at least this many reference units, and more along one axis unless it is 16:9.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// Pixels to one reference unit, at the present window size.
float PixelsPerReferenceUnit();
/// The same for a screen canvas that shows at least `view` reference units.
float PixelsPerReferenceUnit(Vec2 view);

/// The root of a tree of interface objects. Parents are drawn before their children and siblings in order; what is
/// drawn last is touched first. A screen canvas covers the screen whatever its object's pose.
/// A canvas inside another keeps its place there, but is drawn at its own `order` and is not clipped.
class Canvas : public Component {
 public:
  static void Describe(Class<Canvas>& c);

  /// Higher is in front. World canvases lie behind all screen canvases.
  int order = 0;
  /// Stands in the world at its object's pose, at 100 reference units to the world unit, as large as its `Frame`:
  /// for bars and buttons over items.
  bool world = false;
  /// A world canvas that neither turns nor mirrors with its object.
  bool upright = false;
  /// Covers the game, as an advertisement does on a phone: while it is up, every finger belongs to the interface from
  /// its press to its release, even after the canvas has gone, and fingers that were already down are taken from the
  /// game (see `input::Withhold`). The game beneath stands still meanwhile, and only this canvas's tree runs on (see
  /// cover.h), from the frame after it comes to the frame after it goes.
  bool modal = false;
  /// Shades the whole screen behind it, as a dialog does: while it shows, the writing of the canvases behind it is not
  /// drawn, since no one could read it there.
  bool shades = false;
  /// A screen canvas shows at least this many reference units. One narrower than the reference lays itself out for
  /// that width too, and is then drawn larger where the screen is narrower than 16:9 and has height to spare.
  Vec2 view = kReferenceSize;

  void OnEnable() override;
  void OnDisable() override;
};

/// Fades or switches off its object and everything below it.
class Group : public Component {
 public:
  static void Describe(Class<Group>& c);

  float alpha = 1;
  /// When off, touches pass through.
  bool blocksTouches = true;
  /// When off, the controls below ignore touches and keys.
  bool interactable = true;
};

/// Nothing below its object is drawn or touched outside the object's rectangle.
class Clip : public Component {};

}  // namespace engine::ui
