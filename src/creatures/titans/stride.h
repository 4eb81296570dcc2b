#pragma once

#include "engine/scene/event.h"

namespace titans {

class Titan;

/// Gives a titan's walk its weight: lifts the picture of the foot whose turn it is, and announces each footfall.
class Stride : public engine::Component {
 public:
  static void Describe(engine::Class<Stride>& c);

  void OnWake() override;
  void OnFrame() override;

  /// At rest on their parents' origins.
  engine::Ref<engine::Object> leftBoot;
  engine::Ref<engine::Object> rightBoot;
  float lift = 0.4F;
  engine::Event<> onLeftDown;
  engine::Event<> onRightDown;

 private:
  void Lift(engine::Object& boot, float height) const;

  engine::Ref<Titan> titan_;
  bool leftsTurn_ = false;
  float lastDelta_ = 0;
  float stillSeconds_ = 0;
};

}  // namespace titans
