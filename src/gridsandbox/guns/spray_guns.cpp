#include "gridsandbox/guns/spray_guns.h"

#include "body/grid/body_path.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/range_circle.h"

using namespace engine;

namespace {

/// Starts or stops the stream, and the sound on its object, as the gun requires. True when that changed anything.
bool SwitchStream(const RangedWallController& gun, ParticleEmitter& stream) {
  // A limb that only grazes the range is picked and dropped by turns, and never aimed at.
  const bool wanted =
      gun.health > 0 && gun.currentTarget && Distance(gun.Position(), gun.currentTarget->Position()) <= gun.attackRange;
  if (wanted == stream.IsEmitting() || (wanted && !gun.isRunning)) return false;
  wanted ? stream.Play() : stream.Stop();
  if (const auto sound = stream.Get<AudioSource>()) wanted ? sound->Play() : sound->Stop();
  return true;
}

}  // namespace

void FlameThrowner::Describe(Class<FlameThrowner>& c) {
  c.Base<RangedWallController>()
      .Field("r", &FlameThrowner::r)
      .Field("active", &FlameThrowner::active)
      .Field("idle", &FlameThrowner::idle)
      .Field("fireEffect", &FlameThrowner::fireEffect);
}

void FlameThrowner::OnStep() {
  if (SwitchStream(*this, *fireEffect) && r) r->sprite = fireEffect->IsEmitting() ? active : idle;
}

void DragonToyontroller::Describe(Class<DragonToyontroller>& c) { c.Base<FlameThrowner>(); }

void DragonToyontroller::PlacementCompleted() {
  if (!GameManager::IsEditing()) HandleOnGameStarted();
}

void DragonToyontroller::ShowRange() { grid::FlashRangeCircle(spriteRange, attackRange); }

void AxitGun::Describe(Class<AxitGun>& c) { c.Base<RangedWallController>().Field("axitEffect", &AxitGun::axitEffect); }

void AxitGun::OnStep() { SwitchStream(*this, *axitEffect); }
