/*
 * Adds the swipe blast and the fish's water offer to the shared natural powers, and hides the
 * panel when a finger is on the scene.
 */
#include "machines/kelmar/natural_controller.h"

using namespace engine;

namespace Kelmar {

/// Units a second.
constexpr float kSwipeSpeed = 50;

void NaturalController::OnFrame() {
  NaturalPowers::OnFrame();
  if (IsFingerOnScene()) hidePanel();
}

void NaturalController::OnSpawnFish() {
  currentNature = Natural::Water;
  naturalPanel->SetActive(true);
}

void NaturalController::FireUpdater(Hold hold) {
  if (!Spray(hold, firePrefap, firePrefapLoop, currentFireLoop)) hold.reset();
  // A failed spray has cleared the hold by now, so the next frame finds no earlier point and
  // cannot mistake a fresh touch for a swipe.
  const Hold before = std::exchange(lastPos, hold);
  // At 0.02 seconds a frame, the finger must move more than 1 unit in that frame to set off the
  // blast.
  if (!hold || !before || Distance(*before, *hold) <= kSwipeSpeed * FrameTime()) return;
  tracking = true;
  FireExpoloision(*hold);
}

}  // namespace Kelmar
