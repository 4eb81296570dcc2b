/*
 * Turns a drum and drags the bodies inside it round for a fixed time. active sets a flag that a
 * timer clears; OnFrame eases deltaSpeed toward that flag, and this one value scales the hum, the
 * force and the turning, so they rise and fade together.
 */
#include "machines/washing_machine.h"

#include "controls/item_bar.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace machines {

constexpr float kRunSeconds = 60;
constexpr float kRampSeconds = 5;
constexpr float kSlowestTurning = 0.1F;

void WashingMachine::Describe(Class<WashingMachine>& c) {
  c.Base<HintedMachine>()
      .Field("rotateCenter", &WashingMachine::rotateCenter)
      .Field("longGiat", &WashingMachine::longGiat)
      .Field("speed", &WashingMachine::speed)
      .Field("radius", &WashingMachine::radius)
      .Field("force", &WashingMachine::force)
      .Readout("isActive", &WashingMachine::isActive)
      .Operation("active", &WashingMachine::active);
}

void WashingMachine::active() {
  controls::ClearSelectedItem();
  // A call during a run ends here, so it neither prolongs the run nor starts a second timer that
  // could cut a later run short.
  if (std::exchange(isActive, true)) return;
  After(kRunSeconds, [this] { isActive = false; });
  RetireHint();
}

void WashingMachine::OnFrame() {
  // A full ramp takes 5 seconds either way: 1 second after a start from rest the value is 0.2.
  deltaSpeed = MoveTowards(deltaSpeed, isActive ? 1.0F : 0.0F, FrameTime() / kRampSeconds);
  if (const auto hum = Get<AudioSource>()) hum->volume = deltaSpeed;
  if (deltaSpeed <= kSlowestTurning) return;
  for (const auto& collider : OverlapCircleAll(rotateCenter->Position(), radius)) {
    const auto rigid = collider->Get<RigidBody>();
    if (rigid) rigid->AddForce((moveInCircle(*collider) - collider->Position()).Normalized() * force * deltaSpeed);
  }
  longGiat->SetLocalAngle(WrapAngle(longGiat->LocalAngle() + deltaSpeed * speed * TimeScale()));
}

Vec2 WashingMachine::moveInCircle(const Collider& collider) {
  // The angle is shared by the whole drum: at speed 100 and a frame of 0.02 seconds, 3 colliders
  // move it on by 6 degrees.
  angle = WrapAngle(angle + speed * FrameTime());
  const Vec2 center = rotateCenter->Position();
  return center + Vec2::FromAngle(angle) * Distance(center, collider.Position());
}

}  // namespace machines
