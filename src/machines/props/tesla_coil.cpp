/*
 * Strikes one limb repeatedly with a lightning arc. While enabled, each frame either looks for a
 * target or counts toward the next strike, which aims the bolt, plays the impact and heats the
 * limb.
 */
#include "machines/props/tesla_coil.h"

#include "body/limb_base.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/lightning_bolt.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/queries.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using namespace engine;

void TeslaCoil::Describe(Class<TeslaCoil>& c) {
  c.Base<TakeDamageBehavior>()
      .Field("impact", &TeslaCoil::impact)
      .Field("spell", &TeslaCoil::spell)
      .Field("time", &TeslaCoil::time)
      .Field("delayTime", &TeslaCoil::delayTime)
      .Field("lockToTarget", &TeslaCoil::lockToTarget)
      .Field("range", &TeslaCoil::range);
}

void TeslaCoil::OnFrame() {
  if (!lockToTarget) return;
  // The range matters only here: a chosen limb is kept, however far it moves, until its reference
  // empties.
  if (!currentTaget) {
    currentTaget = Findpath();
    return;
  }
  delta += FrameTime();
  if (delta <= delayTime) return;
  delta = 0;
  strike_.Stop();  // Or its end would put out the new arc.
  strike_ = Run(Shoot());
}

Ref<body::LimbBase> TeslaCoil::Findpath() const {
  std::vector<Ref<body::LimbBase>> limbs;
  for (const auto& collider : OverlapCircleAll(Position(), range)) {
    // A collider counts only if the limb component is on its own object.
    if (const auto limb = collider->Get<body::LimbBase>()) limbs.push_back(limb);
  }
  return limbs.empty() ? nullptr : RandomEntry(limbs);
}

Routine TeslaCoil::Shoot() {
  // The bolt's start object, if set, is the origin. From (0, 0) to (3, 4) the direction is (0.6,
  // 0.8) and the length 5.
  const Vec2 arc = currentTaget->Position() - (spell->startObject ? spell->startObject->Position() : spell->Position());
  spell->direction = arc.Normalized();
  spell->maxDistance = arc.Length();
  spell->Cast();
  impact->object().SetPosition(currentTaget->Position());
  impact->Play();
  if (const auto crackle = Get<AudioSource>()) crackle->Play();
  currentTaget->AffectHot();
  // Only the bolt is used after the wait, as the limb may be gone by then.
  co_await Seconds(time);
  spell->Stop();
}
