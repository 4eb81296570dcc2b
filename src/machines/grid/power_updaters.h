#pragma once

#include <optional>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
class BuoyancyArea;
class ParticleEmitter;
namespace ui {
class Slider;
}
}  // namespace engine

/// The behaviour of one of the grid room's powers.
class PowerUpdater : public engine::Component {
 public:
  /// It was chosen; each frame from then on; it no longer is.
  virtual void PowerBegin() {}
  virtual void PowerUpdate() {}
  virtual void PowerExit() {}

 protected:
  /// The world point of a finger that is down on the room and holds nothing.
  static std::optional<engine::Vec2> UsableHold();
};

/// A flame that burns under the finger.
class FirePowerUpdater : public PowerUpdater {
 public:
  static void Describe(engine::Class<FirePowerUpdater>& c);

  void PowerUpdate() override;
  void PowerExit() override;

  /// Carries what sets limbs alight; active while the finger holds the flame.
  engine::Ref<engine::Object> fireTransform;
  engine::Template firePrefapLoop;

 private:
  float holdUration = 0;
  engine::Ref<engine::Object> currentFireLoop;
};

/// Sets alight the grid limbs that enter its trigger.
class FireTrigger : public engine::Component {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// A strike at each tap, which shocks the limbs near it.
class LightingUpdater : public PowerUpdater {
 public:
  static void Describe(engine::Class<LightingUpdater>& c);

  void OnStart() override;
  void PowerBegin() override { isActive = true; }
  void PowerExit() override { isActive = false; }

  engine::Ref<engine::ParticleEmitter> lightingEffect;
  engine::Sound lightingSound;
  engine::Template electricBodyPrefap;
  float lightingRadius = 2;
  int damage = 100;

 private:
  void OnSinglePointDown(engine::Vec2 pos);

  bool isActive = false;
};

namespace machines {

/// A force round the held finger, with its effect and its sound, either of which may be none.
class RadialPowerUpdater : public PowerUpdater {
 public:
  void PowerUpdate() override;
  void PowerExit() override;

 protected:
  RadialPowerUpdater(float radius, float force, float sense) : radius_(radius), force_(force), sense_(sense) {}

  engine::Ref<engine::ParticleEmitter> effect_;
  engine::Ref<engine::AudioSource> audio_;
  float radius_;
  float force_;

 private:
  /// 1 pulls, -1 pushes.
  float sense_;
};

}  // namespace machines

/// Pulls bodies toward the finger.
class GravityUpdater : public machines::RadialPowerUpdater {
 public:
  static void Describe(engine::Class<GravityUpdater>& c);
  GravityUpdater() : RadialPowerUpdater(0, 0, 1) {}
};

/// Blows bodies away from the finger.
class WindUpdater : public machines::RadialPowerUpdater {
 public:
  static void Describe(engine::Class<WindUpdater>& c);
  WindUpdater() : RadialPowerUpdater(10, 500, -1) {}
};

/// Floods the room to the height of a slider.
class WaterUpdater : public PowerUpdater {
 public:
  static void Describe(engine::Class<WaterUpdater>& c);

  void OnWake() override;
  /// A touch on the room puts the power away.
  void PowerUpdate() override;
  void WaterLevelChanged();
  bool isInsideWaterRoom(const engine::Object& probe) const;

  engine::Ref<engine::Collider> waterCollider;
  engine::Ref<engine::BuoyancyArea> buoyancy;
  engine::Ref<engine::ui::Slider> waterLevel;
  engine::Ref<engine::Object> waterObjects;
  /// The surface's height above `waterObjects`.
  float SurfaceLevel = 0;
};
