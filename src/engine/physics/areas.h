#pragma once

#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// Acts in every step, while it is running, on the dynamic bodies that overlap the trigger colliders of its object.
class Area : public Component {
 public:
  static void Describe(Class<Area>& c);

  /// The layers it acts on, among those that its own layer meets.
  LayerMask layers;

  void OnStep() override;

 protected:
  /// Once for each body; `bounds` holds those of its colliders that are in the area.
  virtual void Affect(RigidBody& body, const Rect& bounds) = 0;
};

/// Pushes bodies one way, like a fan or a jet.
class ForceArea final : public Area {
 public:
  static void Describe(Class<ForceArea>& c);

  /// The force on each body.
  float magnitude = 0;
  /// Its direction in the object's own space (mirroring included).
  float angle = 0;
  /// Added to the bodies' own drag.
  float drag = 0;

 private:
  void Affect(RigidBody& body, const Rect& bounds) override;
};

/// Water: lifts and slows the part of each body that lies below the surface.
class BuoyancyArea final : public Area {
 public:
  static void Describe(Class<BuoyancyArea>& c);

  /// The surface's height above the object's position, in its own scale.
  float surfaceLevel = 0;
  /// A body wholly under water is lifted by its weight x this density / its own (1 by default).
  float density = 2;
  float drag = 2;
  float angularDrag = 2;

 private:
  void Affect(RigidBody& body, const Rect& bounds) override;
};

}  // namespace engine
