/*
 * Varies a balloon's mass at random, once on waking and again with every contact, and sets off
 * live explosives that it touches.
 */
#include "weapons/plovik/ballon.h"

#include "engine/physics/contact.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "weapons/plovik/explosives.h"

using namespace engine;

namespace Plovik {
namespace {
constexpr float kMostLoss = 0.2F;
constexpr float kMostGain = 0.3F;
constexpr float kSettledMass = 10;
}  // namespace

void Ballon::Describe(Class<Ballon>& c) { c.Field("rigid", &Ballon::rigid); }

// A mass of 1 wakes as anything from 0.8 to 1.3.
void Ballon::OnWake() { rigid->SetMass(rigid->Mass() + RandomFloat(-kMostLoss, kMostGain)); }

void Ballon::OnContactBegin(const Contact& contact) {
  LetMassWander();
  const auto explosive = contact.OtherObject().Get<Explosives>();
  if (explosive && explosive->isAlive) explosive->ExplosivesActive();
}

void Ballon::LetMassWander() {
  const float change = RandomFloat(0, kMostGain);
  // Above 10 the change is taken off, so the mass climbs and then hovers: 9.9 can reach 10.2, and
  // the next touch lowers it.
  rigid->SetMass(rigid->Mass() + (rigid->Mass() > kSettledMass ? -change : change));
}

}  // namespace Plovik
