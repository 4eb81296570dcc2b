#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Plovik {

class RagdollController;

/// An outfit as one look of ragdoll wears it. A missing sprite leaves its limbs bare.
struct ClothSpriteData {
  static void Describe(engine::Class<ClothSpriteData>& c);

  engine::Sprite sprt_head;
  engine::Sprite sprt_upper_body, sprt_middle_body, sprt_lower_body;
  engine::Sprite sprt_upper_hand, sprt_lower_hand;
  engine::Sprite sprt_upper_foot, sprt_lower_foot;
};

/// A pickup that dresses the first bare ragdoll to touch it, and is used up by that.
class ClothingAttachController : public engine::Component {
 public:
  static void Describe(engine::Class<ClothingAttachController>& c);

  void Apply(RagdollController* targetController);
  /// None when the table has no entry for that look.
  const ClothSpriteData* SpritesFor(int characterIndex) const;

  std::vector<std::optional<ClothSpriteData>> spriteDatas;
  /// Mirrors the picture of the right upper leg.
  bool flipUpperLeg = false;
  /// Hung on a head that is dressed.
  engine::Template headAttach;

 private:
  bool uesed = false;
};

/// On a collider of a pickup: offers it to the ragdoll of an intact limb that touches it.
class ClotherTriggerPath : public engine::Component {
 public:
  static void Describe(engine::Class<ClotherTriggerPath>& c);

  void OnContactBegin(const engine::Contact& contact) override;

 private:
  engine::Ref<ClothingAttachController> controller;
};

}  // namespace Plovik
