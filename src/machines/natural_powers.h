#pragma once

#include <optional>
#include <vector>

#include "body/take_damage_behavior.h"
#include "controls/buttons.h"
#include "core/scene_service.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "machines/natural.h"

namespace engine {
class AudioSource;
class LineRenderer;
class ParticleEmitter;
namespace ui {
class Slider;
}
}  // namespace engine

namespace machines {

/// The button that chooses one power.
class NaturalSelector : public controls::SelectableButton {
 public:
  static void Describe(engine::Class<NaturalSelector>& c);
  void ButtonClicked() override;

  Natural natural = Natural::None;
};

/// Lets the finger burn, freeze, strike, pull, flood, blow and cut in the Plovik and Kelmar sandboxes.
class NaturalPowers : public core::SceneService<NaturalPowers, TakeDamageBehavior> {
 public:
  static void Describe(engine::Class<NaturalPowers>& c);
  void OnWake() override;
  /// Overrides call these first.
  void OnStart() override;
  void OnFrame() override;

  /// Only the laser harms through the damage entry.
  body::DamageBranch Branch() const override;

  /// Chooses the button's power, or puts it away when it is the current one.
  void SetNaturalSelected(NaturalSelector& selector);
  static bool IsAnyChosen() { return Current() && Current()->currentNature != Natural::None; }
  void ClearNatural();
  void ClearAllNatural() { ClearNatural(); }

  virtual void panelChange() { isShowing ? hidePanel() : ShowPanel(); }
  virtual void ShowPanel() { SetPanelShown(true); }
  void hidePanel() { SetPanelShown(false); }

  void WaterLevelChanged();
  static bool isInsideWater(const engine::Object& probe);
  /// Strikes at a screen point.
  void LightingAttack(engine::Vec2 pos);
  /// A fire blast at a world point.
  void FireExpoloision(engine::Vec2 point);

  Natural currentNature = Natural::None;
  engine::Ref<engine::Object> naturalPanel;
  std::vector<engine::Ref<NaturalSelector>> naturalButtons;

  engine::Template firePrefap;
  engine::Template firePrefapLoop;
  engine::Template icePrefap;
  engine::Template iceLoopPrefap;
  /// Seconds between puffs of fire or ice.
  float duration = 0.1F;
  engine::Ref<engine::Object> currentFireLoop;

  engine::Template fireExploision;
  /// The strike's push fades over this distance too.
  float fireExploisionRadius = 15;
  int fireDamage = 50;
  engine::Template LightingExploisionPrefap;
  float lightingRadius = 2;

  /// The reach of the wind too.
  float gravityRadius = 10;
  float gravityForce = 10;
  float wildForce = 500;
  engine::Ref<engine::ParticleEmitter> gravityEffect;
  engine::Ref<engine::ParticleEmitter> wildEffect;
  /// Without one, the source on the effect's object sounds.
  engine::Ref<engine::AudioSource> gravityAudio;
  engine::Ref<engine::AudioSource> wildAudio;

  engine::Ref<engine::Object> waterObjects;
  engine::Ref<engine::Collider> waterCollider;
  engine::Ref<engine::ui::Slider> waterLevel;

  /// The beam, and the line that aims it.
  engine::Ref<engine::LineRenderer> LaserLine;
  engine::Ref<engine::LineRenderer> laserArm;
  engine::Sound laserEffectSound;

 protected:
  /// The finger's world point while it works a held power; none in every other frame.
  using Hold = std::optional<engine::Vec2>;

  /// The button that opens and closes the panel.
  virtual engine::Ref<controls::SelectableButton> button() const = 0;
  /// Puts away what the finger would otherwise do instead of a power.
  virtual void ClearOtherTools() {}
  virtual void FireUpdater(Hold hold) = 0;
  virtual void OnTouchDownOne(engine::Vec2 pos);
  virtual void OnSingleClick(engine::Vec2 pos);

  static bool IsFingerOnScene();
  /// Puffs at the start of a hold, then keeps the loop under the finger. True while the loop runs.
  bool Spray(Hold hold, const engine::Template& puff, const engine::Template& source,
             engine::Ref<engine::Object>& loop);
  /// Runs a looping effect under the finger, and stops it without one. It is created on first need.
  static void KeepLoop(Hold hold, const engine::Template& source, engine::Ref<engine::Object>& loop);

  /// Seconds of the present hold of fire or ice.
  float holdUration = 0;
  /// A blast has spent this touch.
  bool tracking = false;

 private:
  Hold HoldOf(Natural power) const;
  void SetPanelShown(bool shown);
  void IceUpdater(Hold hold) { Spray(hold, icePrefap, iceLoopPrefap, currentIceLoop); }
  void GravityUpdater(Hold hold);
  void WildUpdater(Hold hold);
  void WaterUpdater();
  /// Sets the limbs in a circle alight and tugs them toward its centre.
  void Scorch(engine::Vec2 center, float radius);

  void StartLaser();
  void LaserUpdater();
  void OnTouchUpOne(engine::Vec2 pos);
  engine::Routine LaserShot(engine::Vec2 laserEnd);

  bool isShowing = false;
  /// Seconds since the last puff.
  float deltaDuration = 0;
  engine::Ref<engine::Object> currentIceLoop;
  engine::RoutineHandle pendingAim_;
  bool laserTracked = false;
  engine::Vec2 laserStart;
};

}  // namespace machines
