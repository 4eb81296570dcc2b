#pragma once

#include "engine/graphics/renderer.h"

namespace engine {

/// A flickering, forked arc with a white core and a glow in `color`. It is only a picture, and hits nothing.
class LightningBolt : public Renderer {
 public:
  static void Describe(Class<LightningBolt>& c);
  LightningBolt();

  /// It runs from `startObject` (without one, its own object) along the world `direction` for `maxDistance` units.
  /// All three can change while it shows.
  Ref<Object> startObject;
  Vec2 direction = kRight;
  float maxDistance = 5;
  /// Of the core, in world units.
  float width = 0.05F;
  /// How far it strays from the straight line, as a share of its length.
  float jaggedness = 0.12F;
  int forks = 3;
  /// Seconds that one cast shows; 0 means until `Stop`.
  float duration = 0;

  void Cast();
  void Stop() { casting_ = false; }
  bool IsCasting() const;

  void Draw(Painter& painter, const Pose& pose) const override;

 private:
  bool casting_ = false;
  double castAt_ = 0;
};

}  // namespace engine
