/*
 * Hands each limb that enters the trigger to Lash, then pulls its body if it has one.
 */
#include "creatures/tongue.h"

#include "body/limb_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace creatures {

constexpr float kPull = 23000;

void Tongue::OnTriggerBegin(engine::Collider& other) {
  const auto limb = other.Get<body::LimbBase>();
  if (!limb) return;
  Lash(*limb);
  // Normalizing the offset makes the pull equally strong at any distance.
  if (const auto rigid = other.Body()) rigid->AddForce((Position() - rigid->Position()).Normalized() * kPull);
}

}  // namespace creatures
