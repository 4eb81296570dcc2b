#pragma once

#include <deque>

#include "engine/scene/event.h"

namespace engine {
class DistanceJoint;
}  // namespace engine
class BodyPath;
class ItemController;

/// A part of a trap that hurts the limbs entering it and drags them along, letting go of them one at a time.
class ConnectTriggerAttack : public engine::Component {
 public:
  static void Describe(engine::Class<ConnectTriggerAttack>& c);

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  /// A joint that outlived the trap would keep every other trap from holding that limb.
  void OnDestroy() override;

  engine::Ref<ItemController> controller;
  engine::Event<> OnActive;
  bool isCanAttach = true;
  /// Seconds from one release to the next.
  float holdTime = 1;
  std::vector<engine::Ref<BodyPath>> lastAdded;

 private:
  void Hold(BodyPath& limb);
  void ReleaseOldest();

  std::deque<engine::Ref<engine::DistanceJoint>> jointQuery;
  float delta = 0;
};
