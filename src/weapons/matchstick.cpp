/*
 * Lights the match on the first call to Active and chars it ActiveTime seconds later. The flag is
 * never cleared here, so a burnt match cannot be lit again.
 */
#include "weapons/matchstick.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"

namespace weapons {

template <class SetMelee>
void Matchstick<SetMelee>::Describe(engine::Class<Matchstick>& c) {
  c.template Base<SetMelee>()
      .Field("fireLoop", &Matchstick::fireLoop)
      .Field("ActiveTime", &Matchstick::ActiveTime)
      .Field("isActived", &Matchstick::isActived)
      .Field("completedSprite", &Matchstick::completedSprite)
      .Operation("Active", &Matchstick::Active);
}

template <class SetMelee>
void Matchstick<SetMelee>::Active() {
  // The exchange sets the flag and returns its old value, so a second flame neither restarts the
  // fire nor adds another timer.
  if (std::exchange(isActived, true)) return;
  // The emitter sits on an inactive object and cannot burn until that is switched on.
  fireLoop->object().SetActive(true);
  this->After(ActiveTime, [this] { BurnOut(); });
}

template <class SetMelee>
void Matchstick<SetMelee>::BurnOut() {
  if (fireLoop) fireLoop->Stop();
  this->template Get<engine::SpriteRenderer>()->sprite = completedSprite;
}

template class Matchstick<Plovik::MeleeAttack>;
template class Matchstick<Kelmar::MeleeAttack>;

}  // namespace weapons
