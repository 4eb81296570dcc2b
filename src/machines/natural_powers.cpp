/*
 * Turns the first finger's touches into the power held in `currentNature`. The held powers run
 * from OnFrame: HoldOf gives the finger's world point to the current power and none to the others,
 * and the updaters start, move or stop their effects by it. Lightning comes from the click event
 * and shares Scorch with the fire blast. The laser spans a whole touch: it is aimed shortly after
 * the finger lands, its aiming line is drawn in OnFrame, and the lift fires it.
 */
#include "machines/natural_powers.h"

#include "body/limb.h"
#include "controls/grab_tool.h"
#include "controls/item_bar.h"
#include "controls/sandbox_sounds.h"
#include "controls/touch_dispatcher.h"
#include "core/water.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "engine/ui/slider.h"
#include "machines/laser_cut.h"
#include "machines/radial_force.h"

using namespace engine;
using controls::GrabTool;
using controls::TouchDispatcher;

namespace machines {
namespace {

constexpr float kPuffingSeconds = 0.5F;
constexpr float kScorchTug = 50;
constexpr float kHighestWater = 10;
/// Below this slider value there is no water.
constexpr float kDry = 0.1F;
/// Gives the grab tool time to claim the touch.
constexpr float kAimDelay = 0.05F;
constexpr float kBeamSeconds = 0.05F;
constexpr int kBeamStrength = 99999;

/// Runs an effect and its sound at a point, or stops them without one. Either may be none.
void Sustain(std::optional<Vec2> point, ParticleEmitter* effect, AudioSource* audio) {
  if (effect == nullptr) return;
  if (point) effect->object().SetPosition(*point);
  // Acts just when the state has to change, so a hold that lasts many frames moves the effect
  // without restarting it or its sound.
  if (effect->IsEmitting() == point.has_value()) return;
  point ? effect->Play() : effect->Stop();
  if (audio == nullptr) audio = effect->Get<AudioSource>();
  if (audio != nullptr) point ? audio->Play() : audio->Stop();
}

}  // namespace

void NaturalSelector::Describe(Class<NaturalSelector>& c) {
  c.Base<SelectableButton>().Field("natural", &NaturalSelector::natural);
}

void NaturalSelector::ButtonClicked() {
  SelectableButton::ButtonClicked();
  NaturalPowers::Current()->SetNaturalSelected(*this);
}

void NaturalPowers::Describe(Class<NaturalPowers>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("currentNature", &NaturalPowers::currentNature)
      .Field("naturalPanel", &NaturalPowers::naturalPanel)
      .Field("naturalButtons", &NaturalPowers::naturalButtons)
      .Field("firePrefap", &NaturalPowers::firePrefap)
      .Field("firePrefapLoop", &NaturalPowers::firePrefapLoop)
      .Field("icePrefap", &NaturalPowers::icePrefap)
      .Field("iceLoopPrefap", &NaturalPowers::iceLoopPrefap)
      .Field("duration", &NaturalPowers::duration)
      .Field("fireExploision", &NaturalPowers::fireExploision)
      .Field("fireExploisionRadius", &NaturalPowers::fireExploisionRadius)
      .Field("fireDamage", &NaturalPowers::fireDamage)
      .Field("LightingExploisionPrefap", &NaturalPowers::LightingExploisionPrefap)
      .Field("lightingRadius", &NaturalPowers::lightingRadius)
      .Field("gravityRadius", &NaturalPowers::gravityRadius)
      .Field("gravityForce", &NaturalPowers::gravityForce)
      .Field("wildForce", &NaturalPowers::wildForce)
      .Field("gravityEffect", &NaturalPowers::gravityEffect)
      .Field("wildEffect", &NaturalPowers::wildEffect)
      .Field("gravityAudio", &NaturalPowers::gravityAudio)
      .Field("wildAudio", &NaturalPowers::wildAudio)
      .Field("waterObjects", &NaturalPowers::waterObjects)
      .Field("waterCollider", &NaturalPowers::waterCollider)
      .Field("waterLevel", &NaturalPowers::waterLevel)
      .Field("LaserLine", &NaturalPowers::LaserLine)
      .Field("laserArm", &NaturalPowers::laserArm)
      .Field("laserEffectSound", &NaturalPowers::laserEffectSound)
      .Operation("WaterLevelChanged", &NaturalPowers::WaterLevelChanged)
      .Operation("ClearNatural", &NaturalPowers::ClearNatural)
      .Operation("FireExpoloision", &NaturalPowers::FireExpoloision);
}

void NaturalPowers::OnWake() {
  SceneService::OnWake();
  core::SetWater(waterCollider);
  button()->SetupButton([this] { panelChange(); });
}

void NaturalPowers::OnStart() {
  TouchDispatcher& touch = *TouchDispatcher::Current();
  touch.FirstPointSingleClick.Add(this, &NaturalPowers::OnSingleClick);
  touch.FirstPointDown.Add(this, &NaturalPowers::OnTouchDownOne);
  touch.FirstPointUp.Add(this, &NaturalPowers::OnTouchUpOne);
}

body::DamageBranch NaturalPowers::Branch() const {
  return currentNature == Natural::Laser ? body::DamageBranch::kLaser : body::DamageBranch::kNone;
}

// --- Choosing ---

void NaturalPowers::SetPanelShown(bool shown) {
  isShowing = shown;
  naturalPanel->SetActive(shown);
  button()->ShowSelected(shown);
}

void NaturalPowers::SetNaturalSelected(NaturalSelector& selector) {
  controls::ClearSelectedItem();
  ClearOtherTools();
  // Read before ClearNatural, which resets `currentNature` to None. With Fire current, Fire's
  // button clears it and stops here, while Ice's button goes on to make Ice current.
  const bool wasCurrent = selector.natural == currentNature;
  ClearNatural();
  if (wasCurrent) return;
  currentNature = selector.natural;
  selector.SetSelected();
}

void NaturalPowers::ClearNatural() {
  currentNature = Natural::None;
  // Otherwise a lift after the power was put away would still fire the laser.
  laserTracked = false;
  for (const auto& selector : naturalButtons) {
    if (selector) selector->SetUnSelected();
  }
}

// --- Held powers ---

bool NaturalPowers::IsFingerOnScene() {
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  return touch.firstPointIsTouchDown && !touch.IsTouchOnUI();
}

// At most one power matches `currentNature`, so at most one gets a point in a frame. The updaters
// take none as the order to stop.
NaturalPowers::Hold NaturalPowers::HoldOf(Natural power) const {
  if (currentNature != power || tracking || !IsFingerOnScene() || GrabTool::Current()->holding) return std::nullopt;
  return TouchDispatcher::Current()->firstPointInWorldPoint();
}

void NaturalPowers::OnFrame() {
  deltaDuration += FrameTime();
  // Counted before the updaters run, as Spray compares it with `kPuffingSeconds`. A single frame
  // without either hold sets it back to 0.
  holdUration = HoldOf(Natural::Fire) || HoldOf(Natural::Ice) ? holdUration + FrameTime() : 0;

  // All of them run, so that a power which was put away under the finger still stops.
  LaserUpdater();
  IceUpdater(HoldOf(Natural::Ice));
  FireUpdater(HoldOf(Natural::Fire));
  GravityUpdater(HoldOf(Natural::Gravity));
  WildUpdater(HoldOf(Natural::Wild));
  WaterUpdater();
  // Cleared last and only once the finger is up, so a spent touch gives no hold until a new one
  // begins.
  if (!TouchDispatcher::Current()->firstPointIsTouchDown) tracking = false;
}

bool NaturalPowers::Spray(Hold hold, const Template& puff, const Template& source, Ref<Object>& loop) {
  // With the default `duration` of 0.1, puffs come a little over 0.1 seconds apart until the hold
  // passes 0.5 seconds and the loop takes over. A missing hold also goes to KeepLoop, which stops
  // a running loop.
  if (!hold || holdUration > kPuffingSeconds) {
    KeepLoop(hold, source, loop);
    return hold.has_value();
  }
  if (deltaDuration > duration) {
    deltaDuration = 0;
    Instantiate(puff, *hold);
  }
  return false;
}

void NaturalPowers::KeepLoop(Hold hold, const Template& source, Ref<Object>& loop) {
  if (hold && !loop) loop = Instantiate(source, *hold);
  if (!loop) return;
  // Needed for a loop without an emitter, as Sustain then returns before it moves anything.
  if (hold) loop->SetPosition(*hold);
  Sustain(hold, loop->Get<ParticleEmitter>(), nullptr);
}

void NaturalPowers::GravityUpdater(Hold hold) {
  Sustain(hold, gravityEffect, gravityAudio);
  if (hold) PullToward(*hold, gravityRadius, gravityForce);
}

void NaturalPowers::WildUpdater(Hold hold) {
  Sustain(hold, wildEffect, wildAudio);
  if (hold) PullToward(*hold, gravityRadius, -wildForce);
}

// --- Water ---

void NaturalPowers::WaterUpdater() {
  // The slider shows only while water is chosen. A touch on the scene puts the power away but
  // leaves `waterObjects` alone, so the water stays.
  waterLevel->object().SetActive(currentNature == Natural::Water);
  if (currentNature != Natural::Water || !IsFingerOnScene()) return;
  ClearNatural();
  ClearOtherTools();
}

void NaturalPowers::WaterLevelChanged() {
  // A slider value of 0.5 puts the water at a height of 5. At 0.05 the height is 0.5, but that
  // value is below `kDry`, so the water is hidden.
  waterObjects->SetPosition({waterObjects->Position().x, kHighestWater * Clamp01(waterLevel->value)});
  waterObjects->SetActive(waterLevel->value >= kDry);
}

bool NaturalPowers::isInsideWater(const Object& probe) { return core::IsInsideWater(probe.Position()); }

// --- Lightning and the fire blast ---

void NaturalPowers::OnSingleClick(Vec2 pos) {
  if (currentNature == Natural::Lighting && !TouchDispatcher::Current()->IsTouchOnUI()) LightingAttack(pos);
}

void NaturalPowers::LightingAttack(Vec2 pos) {
  if (tracking || GrabTool::Current()->holding) return;
  const Vec2 point = TouchDispatcher::GetWorldPos(pos);
  Instantiate(LightingExploisionPrefap, point);
  Scorch(point, lightingRadius);
}

void NaturalPowers::FireExpoloision(Vec2 point) {
  Instantiate(fireExploision, point);
  Scorch(point, fireExploisionRadius);
}

void NaturalPowers::Scorch(Vec2 center, float radius) {
  // Set before the hits, which are handed this object. Lightning uses `fireDamage` too.
  damage = fireDamage;
  for (const auto& collider : OverlapCircleAll(center, radius)) {
    const auto limb = collider->Get<body::Limb>();
    if (!limb) continue;
    const Rect box = collider->Bounds();
    // The point of the box closest to the centre. For a centre at (0, 0) and a box from (1, -1) to
    // (3, 1) it is (1, 0); a centre inside the box gives itself.
    const Vec2 nearest{std::clamp(center.x, box.min.x, box.max.x), std::clamp(center.y, box.min.y, box.max.y)};
    // `radius` only selects the colliders. With the defaults, a strike selects within 2 but fades
    // on a scale of 15.
    const float factor = RadialFalloff(Distance(center, nearest), fireExploisionRadius);
    limb->AffectHot();
    limb->TakeHit(this, body::BlastHit{factor, nearest});
    if (const auto rigid = collider->Get<RigidBody>()) {
      // Points from the limb's position to its near side: a limb at (2, 0) with its nearest point
      // at (1, 0) is tugged left, toward a centre at (0, 0).
      rigid->AddForceAt((nearest - limb->Position()).Normalized() * kScorchTug * factor, nearest);
    }
  }
}

// --- Laser ---

void NaturalPowers::OnTouchDownOne(Vec2 /*pos*/) {
  if (currentNature == Natural::Laser) pendingAim_ = After(kAimDelay, [this] { StartLaser(); });
}

void NaturalPowers::StartLaser() {
  // Tested after the delay, so an object grabbed in the meantime prevents the aim. The beam starts
  // where the finger is now, not where it came down.
  const Hold hold = HoldOf(Natural::Laser);
  laserTracked = hold.has_value();
  if (hold) laserStart = *hold;
}

void NaturalPowers::LaserUpdater() {
  laserArm->SetEnabled(laserTracked);
  if (laserTracked) laserArm->points = {laserStart, TouchDispatcher::Current()->firstPointInWorldPoint()};
}

void NaturalPowers::OnTouchUpOne(Vec2 pos) {
  // A lift before the delay is over cancels the aim, so a quick tap fires nothing.
  pendingAim_.Stop();
  const bool aimed = std::exchange(laserTracked, false);
  if (aimed && !TouchDispatcher::Current()->liftCancelled) Run(LaserShot(TouchDispatcher::GetWorldPos(pos)));
}

Routine NaturalPowers::LaserShot(Vec2 laserEnd) {
  const Vec2 beam = laserEnd - laserStart;
  LaserLine->points = {laserStart, laserEnd};
  LaserLine->SetEnabled(true);
  // The ray is as long as the drawn beam, so what lies beyond the lifted finger is not cut.
  for (const RayHit& hit : RaycastAll(laserStart, beam, beam.Length())) {
    LaserCut(*this, hit, beam.Normalized(), beam.Normalized(), kBeamStrength);
  }
  controls::PlayFXSound(laserEffectSound);
  co_await Seconds(kBeamSeconds);
  LaserLine->SetEnabled(false);
}

}  // namespace machines
