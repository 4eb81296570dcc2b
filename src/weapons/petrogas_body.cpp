/*
 * Sets off both petrol cans: Plovik's shows and sounds once before the base routine, Kelmar's
 * casts no rays.
 */
#include "weapons/petrogas_body.h"

engine::Routine Plovik::PetrogasBody::DOExplosivesActive() {
  ShowVisual();
  PlaySound();
  co_await Explosives::DOExplosivesActive();
}

void Kelmar::PetrogasBody::ExplosivesActive() {
  if (!BeginBlast()) return;
  Explosives::ExplosivesActive();
  Burst();
}
