/*
 * Retires an item in a fixed order: wait, freeze, strip, fade, remove. FadeOut keeps the routine's
 * handle so that only one runs at a time. With the default times the item goes about four seconds
 * after the first call.
 */
#include "gridsandbox/fade_out_when_out_energy.h"

#include "engine/animation/tween.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_controller.h"
#include "gridsandbox/item_scene_controller.h"

using namespace engine;

void FadeOutWhenOutEnergy::Describe(Class<FadeOutWhenOutEnergy>& c) {
  c.Field("destroyObject", &FadeOutWhenOutEnergy::destroyObject)
      .Field("waitTime", &FadeOutWhenOutEnergy::waitTime)
      .Field("fadeTime", &FadeOutWhenOutEnergy::fadeTime)
      .Operation("FadeOut", &FadeOutWhenOutEnergy::FadeOut);
}

void FadeOutWhenOutEnergy::FadeOut() {
  if (!fade_.IsRunning()) fade_ = Run(Fade());
}

Routine FadeOutWhenOutEnergy::Fade() {
  co_await Seconds(waitTime);
  for (const auto& body : GetAllInTree<RigidBody>()) {
    // Kinematic bodies ignore gravity and forces, so the item hangs still while it fades instead
    // of falling once its colliders are gone.
    body->SetKinematic(true);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
  for (const auto& actor : GetAllInTree<ItemController>()) actor->Remove();
  for (const auto& collider : GetAllInTree<Collider>()) collider->Remove();
  // The tweens run side by side, and the wait below lasts as long as they do.
  for (const auto& picture : GetAllInTree<SpriteRenderer>()) TweenColor(*picture, Color{}.WithAlpha(0), fadeTime);
  co_await Seconds(fadeTime);
  if (!grid::RemovePlacedItem(*this)) (destroyObject ? *destroyObject : object()).Destroy();
}
