/*
 * Animates the boots from the walk that Titan::Walk keeps in delta and changeFoot, which it reads
 * but does not change.
 */
#include "creatures/titans/stride.h"

#include "creatures/titans/titan.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace titans {

constexpr float kBootSpeed = 5;

void Stride::Describe(Class<Stride>& c) {
  c.Field("leftBoot", &Stride::leftBoot)
      .Field("rightBoot", &Stride::rightBoot)
      .Field("lift", &Stride::lift)
      .Field("onLeftDown", &Stride::onLeftDown)
      .Field("onRightDown", &Stride::onRightDown);
}

// The titan has to be on the same object as this component.
void Stride::OnWake() { titan_ = Get<Titan>(); }

void Stride::OnFrame() {
  // It walks for as long as its step advances; not every frame has a physics step.
  stillSeconds_ = std::exchange(lastDelta_, titan_->delta) == titan_->delta ? stillSeconds_ + FrameTime() : 0;
  // A half sine over the step: with lift 0.4 and moveStep 1, the height is 0 at the start, about
  // 0.28 at 0.25 and 0.4 at 0.5.
  const float height = stillSeconds_ > kStepSeconds ? 0 : lift * std::sin(kPi * titan_->delta / titan_->moveStep);

  // Must come before leftsTurn_ is updated, as it announces the foot whose turn has just ended.
  if (leftsTurn_ != titan_->changeFoot) (leftsTurn_ ? onLeftDown : onRightDown).Invoke();
  leftsTurn_ = titan_->changeFoot;
  Lift(*leftBoot, leftsTurn_ ? height : 0);
  Lift(*rightBoot, leftsTurn_ ? 0 : height);
}

void Stride::Lift(Object& boot, float height) const {
  boot.SetLocalPosition({0, MoveTowards(boot.LocalPosition().y, height, kBootSpeed * FrameTime())});
}

}  // namespace titans
