/*
 * Bursts a bomb into thrown bomblets with an effect and a sound, then destroys it. The burst is
 * written once for both sets; their own classes only decide when to call `Scatter`.
 */
#include "weapons/banana_bomb.h"

#include "controls/sandbox_sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace weapons {
namespace {
/// Bomblets appear this far above the bomb, and up to as far to either side.
constexpr float kSpread = 0.5F;
/// The upward share of the throw.
constexpr float kLift = 0.5F;
constexpr float kShortestFuse = 1;
constexpr float kLongestFuse = 3;
}  // namespace

template <class Root>
void BananaBomb<Root>::Describe(Class<BananaBomb>& c) {
  c.template Base<Root>()
      .Field("bananaPrefap", &BananaBomb::bananaPrefap)
      .Field("numOfCount", &BananaBomb::numOfCount, Within{0, 50})
      .Field("minForce", &BananaBomb::minForce)
      .Field("maxForce", &BananaBomb::maxForce)
      .Field("exploisionEffect", &BananaBomb::exploisionEffect)
      .Field("exploision", &BananaBomb::exploision);
}

template <class Root>
void BananaBomb<Root>::Scatter() {
  // Tests and sets the flag in one step, so a second contact during the burst throws nothing more.
  if (std::exchange(exploised, true)) return;
  if (exploision) controls::PlayFXSound(exploision);
  for (int i = 0; i < numOfCount; ++i) ThrowBanana();
  Instantiate(exploisionEffect, this->Position());
  this->object().Destroy();
}

template <class Root>
void BananaBomb<Root>::ThrowBanana() const {
  const Ref<Object> banana =
      Instantiate(bananaPrefap, this->Position() + Vec2{RandomFloat(-kSpread, kSpread), kSpread});
  if (!banana) return;
  const float strength = RandomFloat(minForce, maxForce);
  // With a strength of 10 this is 5 upward and from -10 to 10 sideways. A bomblet without a rigid
  // body still appears, unthrown.
  if (const auto rigid = banana->Get<RigidBody>()) rigid->AddForce(Vec2{RandomFloat(-1, 1), kLift} * strength);
  // Each bomblet draws its own fuse, so they go off one by one over 1 to 3 seconds.
  if (const auto bomblet = banana->Get<Explosives>()) bomblet->delayTime = RandomFloat(kShortestFuse, kLongestFuse);
}

// The template's bodies are in this file, so each root in use has to be instantiated here or
// linking fails.
template class BananaBomb<Plovik::Explosives>;
template class BananaBomb<Component>;

}  // namespace weapons
