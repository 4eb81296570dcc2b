#include "creatures/plovik/animal_body.h"

#include "controls/plovik/item_bar_controller.h"
#include "creatures/plovik/animal_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/slicer.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {
namespace {
constexpr int kCuts = 2;
/// Heavy enough for the force of a bullet or a blast to scatter the pieces, and not shoot them out of sight.
constexpr float kPieceMass = 4;
constexpr int kShortestPieceLife = 10;
constexpr int kLongestPieceLife = 29;
constexpr float kHuskSeconds = 1;
}  // namespace

void AnimalBody::Describe(Class<AnimalBody>& c) {
  c.Field("destroyBody", &AnimalBody::destroyBody).Field("id", &AnimalBody::id);
}

void AnimalBody::OnStart() {
  counted_ = true;
  ItemBarController::AddItem(id, 1);
}

void AnimalBody::OnDestroy() {
  if (counted_) ItemBarController::AddItem(id, -1);
}

void AnimalBody::AttackToBody(Vec2 /*position*/, Vec2 /*direction*/, float force) {
  const auto controller = Get<AnimalController>();
  if (!controller) return;
  // Before its death, which may doom the whole creature: what is doomed cannot be cut.
  if (!destroyBody) {
    for (const auto& picture : GetAllInTree<SpriteRenderer>()) SliceObject(picture->object(), force);
  }
  controller->Dead();
  object().Destroy(destroyBody ? 0 : kHuskSeconds);
}

void AnimalBody::SliceObject(Object& part, float force) {
  // The part's object stays, since the parts that hang on it have yet to be cut.
  for (const auto& piece : ExplodeSprite(part, kCuts, force, false)) {
    piece->Get<RigidBody>()->SetMass(kPieceMass);
    piece->Destroy(static_cast<float>(RandomInt(kShortestPieceLife, kLongestPieceLife + 1)));
  }
  part.Get<SpriteRenderer>()->SetEnabled(false);
}

void HitCreature(const Object& struck, Vec2 position, Vec2 direction, float force) {
  if (const auto creature = struck.Get<AnimalBody>()) creature->AttackToBody(position, direction, force);
}

}  // namespace Plovik
