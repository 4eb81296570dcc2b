/*
 * Hands an outfit from a pickup to a ragdoll. A trigger's contact finds the limb, an intact limb
 * leads to its ragdoll's controller, and Apply passes the pickup to that controller once before
 * destroying it. SpritesFor looks up the sprites for one look.
 */
#include "body/plovik/clothing.h"

#include "body/plovik/body_path.h"
#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "fighters/plovik/ragdoll_controller.h"

namespace Plovik {

void ClothSpriteData::Describe(engine::Class<ClothSpriteData>& c) {
  c.Field("sprt_head", &ClothSpriteData::sprt_head)
      .Field("sprt_upper_body", &ClothSpriteData::sprt_upper_body)
      .Field("sprt_middle_body", &ClothSpriteData::sprt_middle_body)
      .Field("sprt_lower_body", &ClothSpriteData::sprt_lower_body)
      .Field("sprt_upper_hand", &ClothSpriteData::sprt_upper_hand)
      .Field("sprt_lower_hand", &ClothSpriteData::sprt_lower_hand)
      .Field("sprt_upper_foot", &ClothSpriteData::sprt_upper_foot)
      .Field("sprt_lower_foot", &ClothSpriteData::sprt_lower_foot);
}

void ClothingAttachController::Describe(engine::Class<ClothingAttachController>& c) {
  c.Field("spriteDatas", &ClothingAttachController::spriteDatas)
      .Field("flipUpperLeg", &ClothingAttachController::flipUpperLeg)
      .Field("headAttach", &ClothingAttachController::headAttach);
}

void ClothingAttachController::Apply(RagdollController* targetController) {
  if (uesed || targetController == nullptr || targetController->clothApplied) return;
  // Set before the outfit is handed over, so that a contact by another limb finds the pickup
  // spent.
  uesed = true;
  targetController->ApplyCloth(this);
  object().Destroy();
}

const ClothSpriteData* ClothingAttachController::SpritesFor(int characterIndex) const {
  // With 3 entries, an index of -1 or 3 gives null, and so does an entry left empty.
  if (characterIndex < 0 || characterIndex >= std::ssize(spriteDatas)) return nullptr;
  const auto& entry = spriteDatas[characterIndex];
  // Points into spriteDatas, so it holds only while the pickup lives and the table is unchanged.
  return entry ? &*entry : nullptr;
}

void ClotherTriggerPath::Describe(engine::Class<ClotherTriggerPath>& c) {
  c.Field("controller", &ClotherTriggerPath::controller);
}

void ClotherTriggerPath::OnContactBegin(const engine::Contact& contact) {
  const auto limb = contact.OtherObject().Get<BodyPath>();
  // The checks run left to right, so a contact with anything but a limb stops before IsIntact.
  if (controller && limb && limb->IsIntact()) controller->Apply(limb->GetInParents<RagdollController>());
}

}  // namespace Plovik
