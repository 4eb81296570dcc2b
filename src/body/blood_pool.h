#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace body {

/// Shows a limb's blood splashes.
class BloodPool : public engine::Component {
 public:
  static void Describe(engine::Class<BloodPool>& c);

  virtual void SpawnBloodEffect(engine::Vec2 position, float rotation) = 0;
  /// Takes its splashes with it.
  void OnDestroy() override;

  engine::Template bloodPrefab;

 protected:
  engine::Ref<engine::Object> MakeSplash(engine::Object* parent);

 private:
  std::vector<engine::Ref<engine::Object>> gameObjects;
};

/// Makes its splashes in advance and shows them over and over.
class ReusingBloodPool : public BloodPool {
 public:
  static void Describe(engine::Class<ReusingBloodPool>& c);

  void SpawnBloodEffect(engine::Vec2 position, float rotation) override;
  void OnWake() override { InitializePool(); }

  int initialPoolSize = 10;

 protected:
  /// `adoptsExtras`: the splashes made when the pool runs dry become its children too.
  explicit ReusingBloodPool(bool adoptsExtras) : adoptsExtras_(adoptsExtras) {}

 private:
  void InitializePool();
  void DeactivateBloodEffect(const engine::Ref<engine::Object>& blood);

  bool adoptsExtras_;
  /// The idle splashes, oldest first.
  std::deque<engine::Ref<engine::Object>> bloodPool;
};

}  // namespace body

namespace Plovik {
/// Makes a new splash for every hit.
class BloodEffectPooling : public body::BloodPool {
 public:
  void SpawnBloodEffect(engine::Vec2 position, float rotation) override;
};
}  // namespace Plovik

namespace Kelmar {
/// The splashes of a Kelmar ragdoll.
class BloodEffectPooling : public body::ReusingBloodPool {
 public:
  BloodEffectPooling() : ReusingBloodPool(false) {}
};
}  // namespace Kelmar

/// The splashes of a grid ragdoll.
class BloodEffectPooling : public body::ReusingBloodPool {
 public:
  BloodEffectPooling() : ReusingBloodPool(true) {}
};
