/*
 * Alters a grid limb's picture for wounds, fire and acid. Wounds are limited by a timer that
 * OnFrame runs down, and their pixel work is posted instead of done during the hit. Acid runs as a
 * coroutine that edits its own sprite and shows it after each step, while fire only switches an
 * effect object. The flags isFire and isAcid are never cleared, so neither effect starts twice.
 */
#include "body/grid/body_texture_handle.h"

#include "body/grid/body_path.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/game_reference.h"

using engine::Pixel;

namespace {
constexpr float kSecondsBetweenWounds = 1;
/// From this diameter on, a wound is four pixels wide instead of two.
constexpr int kWideWound = 3;

constexpr int kAcidRounds = 25;
constexpr int kLongestAcidPause = 4;
constexpr float kShareEachRound = 0.15F;
/// Fainter pixels are left alone.
constexpr float kFaintestAlpha = 0.1F;

engine::Ref<engine::Object> AttachEffect(engine::Template GameReference::*effect, BodyPath* limb) {
  if (limb == nullptr || !GameReference::Exists()) return nullptr;
  return limb->SpawnBodyParticle(*GameReference::Instance().*effect);
}
}  // namespace

void BodyTextureHandle::Describe(engine::Class<BodyTextureHandle>& c) {
  c.Base<LimbTexture>().Field("axitColors", &BodyTextureHandle::axitColors).Operation("Acid", &BodyTextureHandle::Acid);
}

void BodyTextureHandle::TakeBlood(engine::Vec2 position, int targetDiameter) {
  // Stored even when the wound is skipped, and read when the posted cut runs, so a later hit can
  // still change its size.
  diameter = targetDiameter;
  if (deltaTakeBlood >= 0) return;
  deltaTakeBlood = kSecondsBetweenWounds;
  engine::Post(this, [this, centre = PixelAt(position)] { CutToBodyy(centre); });
}

void BodyTextureHandle::CutToBodyy(Spot centre) {
  ChangeSquare(centre, diameter < kWideWound ? 1 : 2, [](Pixel& pixel) { pixel.a = 0; });
}

void BodyTextureHandle::HotBody() {
  isFiring = true;
  // The flag is set before the effect exists, so a failed attachment is not tried again.
  if (!std::exchange(isFire, true))
    localFireBodyParticle = AttachEffect(&GameReference::bodyFirePrefap, Get<BodyPath>());
}

void BodyTextureHandle::FireExit() {
  isFiring = false;
  if (localFireBodyParticle) localFireBodyParticle->SetActive(false);
}

engine::Routine BodyTextureHandle::AxitProcess() {
  if (std::exchange(isAcid, true)) co_return;
  const auto localAcidParticle = AttachEffect(&GameReference::bodyAcidPrefap, Get<BodyPath>());
  dissolving_ = _spriteRenderer->sprite;
  // One entry for each pixel, all at the first colour; AcidStep uses the same index for both
  // arrays.
  curentPixelColor.assign(dissolving_.Pixels().All().size(), 0);
  for (int round = 0; round < kAcidRounds; ++round) {
    engine::Post(this, [this] { AcidStep(); });
    co_await engine::Seconds(static_cast<float>(engine::RandomInt(1, kLongestAcidPause + 1)));
  }
  if (localAcidParticle) localAcidParticle->SetActive(false);
}

void BodyTextureHandle::AcidStep() {
  // Also keeps size() - 1 below from wrapping round.
  if (axitColors.empty()) return;
  const std::span<Pixel> pixels = dissolving_.EditPixels().All();
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i].ToColor().a <= kFaintestAlpha || engine::RandomFloat() >= kShareEachRound) continue;
    pixels[i] = Pixel::From(axitColors[curentPixelColor[i]]);
    // Stops at the last colour: with three of them, a pixel gets 0, 1, 2 and then 2 again.
    curentPixelColor[i] = std::min(curentPixelColor[i] + 1, axitColors.size() - 1);
  }
  ChangeSprite(dissolving_);
}

void BodyTextureHandle::SkeletonBody() { _spriteRenderer->SetEnabled(false); }
