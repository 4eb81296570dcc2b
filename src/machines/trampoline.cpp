/*
 * Pushes a touching body back against the contact normal. Two components share the helper: one
 * ignores light landings and plays a sound, the other pushes at each contact.
 */
#include "machines/trampoline.h"

#include "controls/sandbox_sounds.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace {

constexpr float kLightestLanding = 2;

/// False when what touched has no body.
bool ThrowBack(const Contact& contact, float force) {
  const auto rigid = contact.OtherBody();
  if (rigid) rigid->AddForceAt(-contact.normal * force, contact.point);
  return rigid != nullptr;
}

}  // namespace

void machines::TrampolineAddForce::Describe(Class<TrampolineAddForce>& c) {
  c.Field("force", &TrampolineAddForce::force)
      .Field("pushSound", &TrampolineAddForce::pushSound)
      .Operation("Destroy", &TrampolineAddForce::Destroy);
}

void machines::TrampolineAddForce::OnContactBegin(const Contact& contact) {
  // The impulse is tested first, so a landing of 2 or less gets no push, and the sound plays only
  // when there was a body to push.
  if (contact.Impulse().Length() > kLightestLanding && ThrowBack(contact, force)) controls::PlayFXSound(pushSound);
}

void Plovik::SpringGroveHitDetaction::Describe(Class<SpringGroveHitDetaction>& c) {
  c.Field("force", &SpringGroveHitDetaction::force);
}

void Plovik::SpringGroveHitDetaction::OnContactBegin(const Contact& contact) { ThrowBack(contact, force); }
