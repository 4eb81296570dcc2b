/*
 * Punches all limbs in the trigger at once when the base class finds enough of them, and withdraws
 * the trap when its health is used up. The spring is redrawn separately, late in each frame.
 */
#include "gridsandbox/traps/spring_gloves.h"

#include "body/grid/body_path.h"
#include "engine/animation/animator.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/limb_forces.h"
#include "gridsandbox/slide_inside_base.h"

using namespace engine;

void SpringGloves::Describe(Class<SpringGloves>& c) {
  c.Base<ThresholdTrap>()
      .Field("punchEffect", &SpringGloves::punchEffect)
      .Field("m_line", &SpringGloves::m_line)
      .Field("_start", &SpringGloves::_start)
      .Field("_end", &SpringGloves::_end)
      .Field("m_anim", &SpringGloves::m_anim)
      .Field("pushForce", &SpringGloves::pushForce);
}

void SpringGloves::UpdateControlelr() {
  ThresholdTrap::UpdateControlelr();
  // Checked after the base's update, so a punch that uses up the health still lands before the bay
  // hides. Clearing `isRunning` then marks the trap as stopped.
  if (health > 0) return;
  if (const auto bay = GetInParents<SlideInsideBase>()) bay->Hide();
  isRunning = false;
}

void SpringGloves::Active() {
  ThresholdTrap::Active();
  const Vec2 ahead = object().Right();
  for (const auto& collider : bodyPaths.Colliders()) {
    grid::Push(*collider, ahead * pushForce);
    // The wound lies at the point of the limb nearest to the glove, and its normal faces back
    // against the punch.
    collider->Get<BodyPath>()->currentState->AttackToBody(collider->ClosestPoint(Position()), -ahead,
                                                          GetRandomDamageInRange(), level);
  }
  m_anim->SetTrigger("active");
  grid::PlayEffectSound(pushSounds);
  punchEffect->Play();
}

// Reads both ends anew each time, so the line follows them as they move.
void SpringGloves::OnLateFrame() { m_line->points = {_start->Position(), _end->Position()}; }
