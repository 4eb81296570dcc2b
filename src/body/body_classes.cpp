/*
 * Registers the body folder's components: first the shared types, then those of the Plovik and
 * Kelmar sets and the ones in the global namespace. Several sets use the same short name for
 * separate classes, so the qualifier decides which class is added.
 */
#include "body/blood_pool.h"
#include "body/body_texture.h"
#include "body/explosion_body.h"
#include "body/grid/body_path.h"
#include "body/grid/body_path_manager.h"
#include "body/grid/body_texture_handle.h"
#include "body/kelmar/body_path.h"
#include "body/kelmar/body_texture_handle.h"
#include "body/material.h"
#include "body/object_body_base.h"
#include "body/plovik/body_path.h"
#include "body/plovik/body_texture_handle.h"
#include "body/plovik/clothing.h"
#include "body/plovik/object_body_base.h"
#include "body/take_damage_behavior.h"
#include "engine/scene/registry.h"

void RegisterBody(engine::Registry& r) {
  r.Add<TakeDamageBehavior, body::LimbBase, body::Limb, body::Breakable, body::MaterialBase>();
  r.Add<Plovik::BodyPath, Plovik::BodyTextureHandle, Plovik::BodyTexture, Plovik::BloodEffectPooling,
        Plovik::ObjectBodyBase, Plovik::AxeBody, Plovik::Brick, Plovik::ExplosionBody, Plovik::ClothingAttachController,
        Plovik::ClotherTriggerPath>();
  r.Add<Kelmar::BodyPath, Kelmar::BodyTextureHandle, Kelmar::BodyTexture, Kelmar::BloodEffectPooling, Kelmar::Brick,
        Kelmar::ExplosionBody, ObjectBodyBase, AxeBody>();
  // Without a qualifier these name the global classes, not the bases of the same kind in the body
  // namespace.
  r.Add<BodyTexture, BloodEffectPooling>();
  r.Add<BodyPath, BodyTextureHandle, BodyPathManager, BodyPathEditer>();
}
