/*
 * Moves a hammer, a lifting bar and several ambush traps through timed routines. An ambush trap
 * searches a circle around its `point` and starts its subclass's Attack when a living ragdoll's
 * limb is inside. The routine's handle marks the trap as busy, so the waits inside a routine also
 * decide how soon it can strike again.
 */
#include "machines/plovik/animated_traps.h"

#include "body/limb.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"
#include "machines/stroke.h"

using namespace engine;

namespace Plovik {
namespace {

constexpr float kHammerDownSeconds = 3;
constexpr float kHammerRiseSeconds = 1;
constexpr float kLiftSeconds = 3;
constexpr float kChopSeconds = 2;
constexpr float kPirateBeat = 1;
constexpr float kSlashAngle = 50;
constexpr float kSlashHoldSeconds = 2;

void Play(Animator& animator, const std::string& state) {
  animator.SetEnabled(true);
  animator.Play(state);
}

}  // namespace

void HammerCtrl::Describe(Class<HammerCtrl>& c) { c.Operation("OnClickAttack", &HammerCtrl::OnClickAttack); }

void HammerCtrl::OnClickAttack() {
  // A strike lasts 4 seconds, 3 down and 1 up, and taps during that time do nothing.
  if (!attack.IsRunning()) attack = Run(Strike());
}

Routine HammerCtrl::Strike() {
  Play(*Get<Animator>(), "HammerAttack");
  co_await Seconds(kHammerDownSeconds);
  Play(*Get<Animator>(), "HammerResolve");
  co_await Seconds(kHammerRiseSeconds);
}

Routine LiftingBar::Exercise() {
  while (true) {
    Play(*Get<Animator>(), "LiftingBaritem");
    co_await Seconds(kLiftSeconds);
  }
}

void AmbushTrap::Describe(Class<AmbushTrap>& c) {
  c.Field("point", &AmbushTrap::point).Field("radius", &AmbushTrap::radius);
}

void AmbushTrap::OnFrame() {
  // The handle is tested first, which spares the circle search while an attack runs.
  if (!attack.IsRunning() && IsCharacter()) attack = Run(Attack());
}

bool AmbushTrap::IsCharacter() const {
  return std::ranges::any_of(OverlapCircleAll(point->Position(), radius), [](const Collider* collider) {
    const auto ragdoll = collider->Get<body::Limb>() ? collider->GetInParents<fighters::Ragdoll>() : nullptr;
    return ragdoll && ragdoll->isAlive;
  });
}

Routine LumberjackCtrl::Attack() {
  Play(*Get<Animator>(), "Lumberjack");
  co_await Seconds(kChopSeconds);
}

void PirateCtrl::Describe(Class<PirateCtrl>& c) { c.Base<AmbushTrap>().Field("animator", &PirateCtrl::animator); }

Routine PirateCtrl::Attack() {
  // This pause also gives the "Back" of the previous attack time to play, because the routine ends
  // as soon as that state is started.
  co_await Seconds(kPirateBeat);
  PlayNumbered("Knife");
  co_await Seconds(kPirateBeat);
  PlayNumbered("Back");
}

void PirateCtrl::PlayNumbered(const std::string& state) {
  for (int number = 0; const auto& knife : animator) Play(*knife, state + std::to_string(++number));
}

void SlasherCtrl::Describe(Class<SlasherCtrl>& c) {
  c.Base<AmbushTrap>().Field("slasherRb", &SlasherCtrl::slasherRb).Field("slashCurve", &SlasherCtrl::slashCurve);
}

void SlasherCtrl::OnWake() { slasherRb->SetKinematic(true); }

Routine SlasherCtrl::Slash() {
  if (const auto whoosh = Get<AudioSource>()) whoosh->Play();
  // The curve holds a share per frame, and the division makes it a share per second. A steady 0.05
  // completes the swing in 20 frames.
  return machines::Perform({
      .pace = [this](float elapsed) { return slashCurve.Evaluate(elapsed) / kFrameSeconds; },
      .place =
          [this](float share) {
            // Halfway through, the blade is turned by 25 from the trap's own angle, or by -25 when
            // the trap is mirrored by a negative x scale.
            slasherRb->MoveRotation(Angle() + Lerp(0, kSlashAngle, share) * Sign(object().LocalScale().x));
          },
      .holdSeconds = kSlashHoldSeconds,
  });
}

}  // namespace Plovik
