#pragma once

#include "engine/scene/component.h"

class ItemController;

/// On an emitter: its particles push the limbs they strike, set them on fire and scorch them.
class FamePatical : public engine::Component {
 public:
  void OnParticleHit(const engine::ParticleHit& hit) override;

 protected:
  virtual bool Scorches() const { return true; }
};

/// The same, but it only scorches while it is part of an item.
class FlameThrowerPartical : public FamePatical {
 public:
  static void Describe(engine::Class<FlameThrowerPartical>& c);

  void OnStart() override;

  engine::Ref<ItemController> controller;

 private:
  bool Scorches() const override { return controller != nullptr; }
};

/// A trigger that sets limbs on fire and spurs them on; as part of an item it scorches them too.
class FlameThrower : public engine::Component {
 public:
  static void Describe(engine::Class<FlameThrower>& c);

  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;

  engine::Ref<ItemController> controller;
};

/// A trigger that sets limbs on fire and scorches them, for as long as its `controller` is there.
class TrigerFlame : public engine::Component {
 public:
  static void Describe(engine::Class<TrigerFlame>& c);

  void OnTriggerBegin(engine::Collider& other) override;

  engine::Ref<ItemController> controller;
};
