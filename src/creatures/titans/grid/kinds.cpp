/*
 * Fills in what sets the grid room's titans apart: the speaker's volley, the fire sword's wound
 * and the winged gun's aura sound.
 */
#include "creatures/titans/grid/kinds.h"

#include "body/grid/body_path.h"
#include "engine/scene/describe.h"
#include "shell/sound_player.h"

using namespace engine;

namespace {

constexpr int kVolleyPairs = 3;
constexpr float kVolleyHandAngle = 40;
constexpr float kVolleyPauseSeconds = 0.5F;
constexpr float kVolleyShotSeconds = 0.2F;

}  // namespace

void SpeakerTitan::AttackSkill1() {
  // `isAttack` stays set until the routine ends, so a second press cannot start an overlapping
  // volley.
  if (!std::exchange(isAttack, true)) Run(StartSkill1());
}

Routine SpeakerTitan::StartSkill1() {
  co_await Seconds(kVolleyPauseSeconds);
  HideControls();
  PoseLeft(kVolleyHandAngle);
  PoseRight(-kVolleyHandAngle);
  co_await Seconds(kVolleyPauseSeconds);
  // Each pair takes 0.4 seconds, so the volley lasts 1.2. With the pauses, the arms are released
  // after about 2.7 seconds and the controls return after about 3.2.
  for (int pair = 0; pair < kVolleyPairs; ++pair) {
    ShootRight();
    co_await Seconds(kVolleyShotSeconds);
    ShootLeft();
    co_await Seconds(kVolleyShotSeconds);
  }
  co_await Seconds(kVolleyPauseSeconds);
  EndControll();
  co_await Seconds(kVolleyPauseSeconds);
  ShowControls();
  isAttack = false;
}

void FireSword::Wound(body::LimbBase& limb) {
  if (const auto part = limb.Get<BodyPath>()) part->currentState->AttackToBody(1, part->Position(), 1);
}

void WingedGunTitanController::Describe(Class<WingedGunTitanController>& c) {
  c.Base<WingedGunner>().Field("unltiSound", &WingedGunTitanController::unltiSound);
}

void WingedGunTitanController::OnAuraLit() { SoundPlayer::Instance()->PlayItemSound(unltiSound); }
