#pragma once

#include "engine/graphics/sprite.h"
#include "weapons/kelmar/explosives.h"
#include "weapons/plovik/explosives.h"

namespace weapons {

/// A harmless canister that comes in one of several colours, drawn by chance. `SetExplosives` is the set's explosive.
template <class SetExplosives>
class SmokeBomb : public SetExplosives {
 public:
  static void Describe(engine::Class<SmokeBomb>& c);

  void OnEnable() override;

  /// A picture and an inactive smoke effect for each colour.
  std::vector<engine::Sprite> sprites;
  std::vector<engine::Ref<engine::Object>> smokes;

 protected:
  void StartSmoke();
  void StopSmokes();

 private:
  int index = 0;
};

}  // namespace weapons

namespace Plovik {

/// Smokes once it is activated, for good.
class SmokeBomb : public weapons::SmokeBomb<Explosives> {
 public:
  void ExplosivesActive() override;

 private:
  bool isActive = false;
};

}  // namespace Plovik

namespace Kelmar {

/// Smokes at once, for a while.
class SmokeBomb : public weapons::SmokeBomb<Explosives> {
 public:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace Kelmar
