#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// A fuel can, the goal or a coin, as its object's name says.
class CollidingObject : public engine::Component {
 public:
  static void Describe(engine::Class<CollidingObject>& c);
  void OnTriggerBegin(engine::Collider& other) override;

  int price = 0;
  /// Left behind by a pickup; may be none.
  engine::Template effect;

 private:
  void Vanish();
};

/// The driver's head, which ends the run by touching the ground.
class HeadScrpit : public engine::Component {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// An obstacle that bursts into pieces when the vehicle drives into it.
class ObjImpact : public engine::Component {
 public:
  static void Describe(engine::Class<ObjImpact>& c);
  void OnTriggerBegin(engine::Collider& other) override;

  /// The obstacle while it is whole.
  engine::Ref<engine::Object> visuals;
  /// The pieces, whose parents are inactive until then.
  std::vector<engine::Ref<engine::Collider>> collider2Ds;
  /// Each piece is pushed with the friction of what struck it, times a number between these two.
  float ImpactBonus = 1;
  float ImpactBonusMin = 1;
};
