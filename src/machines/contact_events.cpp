/*
 * Components that answer a contact with an event or a sound, most of them after a test of its
 * strength or of the layer touched. CollisionForceEventInvoker leaves the measure of strength to
 * Violence, which its Plovik variant overrides.
 */
#include "machines/contact_events.h"

#include "controls/sandbox_sounds.h"
#include "core/layers.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "shell/sound_player.h"

using namespace engine;

void CollisionForceEventInvoker::Describe(Class<CollisionForceEventInvoker>& c) {
  c.Field("ActiveEvent", &CollisionForceEventInvoker::ActiveEvent)
      .Field("ImpushThreshold", &CollisionForceEventInvoker::ImpushThreshold);
}

void CollisionForceEventInvoker::OnContactBegin(const Contact& contact) {
  // The threshold itself is not enough: at the default of 100, a contact of exactly 100 raises
  // nothing.
  if (Violence(contact) > ImpushThreshold) ActiveEvent.Invoke();
}

float CollisionForceEventInvoker::Violence(const Contact& contact) const { return contact.Impulse().Length(); }

// ImpushThreshold is compared with a speed here, not an impulse, so a value tuned for the base
// class does not carry over.
float Plovik::CollisionForceEventInvoker::Violence(const Contact& contact) const {
  return contact.relativeVelocity.Length();
}

void CheckOnGround::Describe(Class<CheckOnGround>& c) { c.Field("OnActive", &CheckOnGround::OnActive); }

void CheckOnGround::OnContactBegin(const Contact& contact) {
  if (contact.other.object().Layer() == layers::kGround) OnActive.Invoke();
}

void SoccerBall::Describe(Class<SoccerBall>& c) {
  c.Field("hitSound", &SoccerBall::hitSound).Field("hitImpluss", &SoccerBall::hitImpluss);
}

void SoccerBall::OnContactBegin(const Contact& contact) {
  if (contact.Impulse().Length() <= hitImpluss) return;
  // Scenes without a SoundPlayer play the sound through the sandbox controls instead.
  SoundPlayer::Exists() ? SoundPlayer::Instance()->PlayFXSound(hitSound) : controls::PlayFXSound(hitSound);
}

void machines::CollisionSoundActive::Describe(Class<CollisionSoundActive>& c) {
  c.Field("collisionSound", &CollisionSoundActive::collisionSound);
}

void machines::CollisionSoundActive::OnContactBegin(const Contact& /*contact*/) {
  controls::PlayFXSound(collisionSound);
  // Removing the component is what limits the sound to the first contact.
  Remove();
}
