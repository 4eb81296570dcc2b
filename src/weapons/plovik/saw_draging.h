#pragma once

#include "core/grabable.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace Plovik {

/// A saw that stays wherever the finger leaves it, in mid-air too.
class SawDraging : public engine::Component, public IGrabableObject {
 public:
  static void Describe(engine::Class<SawDraging>& c);

  void BeginGrab(engine::Vec2 pos) override;
  void EndGrab(engine::Vec2 pos) override;
  void OnFrame() override;
  void OnDestroy() override;

  engine::Ref<engine::RigidBody> rb;
  /// The blade, which goes when the saw does, and its degrees a second.
  engine::Ref<engine::Object> rotateModule;
  float rotateSpeed = 40;
};

}  // namespace Plovik
