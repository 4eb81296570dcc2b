/*
 * Changes a limb's picture for wounds, fire, acid and ice. Fire and acid run as routines that
 * repaint the sprite, cut the joint and then hand over to the derived class for the ending; ice
 * changes the picture once and keeps both versions for the thaw. The flags isFiring, isAxiting and
 * iceBodyProcessing decide which effect may start, and starting one may stop another's routine and
 * discard its particles.
 */
#include "body/body_texture_handle.h"

#include "body/limb_base.h"
#include "controls/sandbox_references.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

using controls::SandboxReferences;
using engine::Object;
using engine::Pixel;
using engine::Ref;
using engine::Seconds;
using engine::Sprite;

namespace body {
namespace {
constexpr int kFirePasses = 10;
constexpr int kAcidPasses = 15;
/// The pass of acid that eats through the joint.
constexpr int kAcidPassThatCuts = 6;
constexpr float kThawSeconds = 1;

/// The picture with about half of its visible pixels in random ones of the colours.
Sprite Speckled(Sprite picture, const std::vector<engine::Color>& colors) {
  // A random entry can only be drawn from a list that has one.
  if (colors.empty()) return picture;
  for (Pixel& pixel : picture.EditPixels().All()) {
    if (pixel.IsVisible() && engine::RandomInt(0, 2) == 0) pixel = Pixel::From(engine::RandomEntry(colors));
  }
  return picture;
}

/// Keeps the shading, in the red channel.
Sprite Iced(Sprite picture) {
  for (Pixel& pixel : picture.EditPixels().All()) {
    // A pixel of 90, 60, 30 becomes 60, 255, 255: the average stays in red and the rest is full.
    if (pixel.IsVisible()) pixel = {static_cast<uint8_t>((pixel.r + pixel.g + pixel.b) / 3), 255, 255, 255};
  }
  return picture;
}

Ref<Object> AttachEffect(engine::Template SandboxReferences::*effect, Object& limb) {
  const auto references = SandboxReferences::Current();
  return references ? engine::InstantiateUnder(*references.*effect, &limb) : nullptr;
}

// Ends the emission but leaves the object in place, unlike Discard.
void StopEmitting(const Ref<Object>& effect) {
  if (const auto emitter = effect ? effect->GetInTree<engine::ParticleEmitter>() : nullptr) emitter->Stop();
}

void Discard(Ref<Object>& effect) {
  if (effect) effect->Destroy();
  // Cleared, so that a second call finds nothing to destroy.
  effect = nullptr;
}
}  // namespace

void BodyTextureHandle::Describe(engine::Class<BodyTextureHandle>& c) {
  c.Base<LimbTexture>()
      .Field("axitColor", &BodyTextureHandle::axitColor)
      .Readout("isAxiting", &BodyTextureHandle::isAxiting)
      .Readout("iceBodyProcessing", &BodyTextureHandle::iceBodyProcessing)
      .Operation("StartIce", &BodyTextureHandle::StartIce)
      .Operation("IceExit", &BodyTextureHandle::IceExit)
      .Operation("TakeAxit", &BodyTextureHandle::TakeAxit);
}

void BodyTextureHandle::OnStep() {
  LimbTexture::OnStep();
  if (iceBodyProcessing && IsInWater()) IceExit();
}

void BodyTextureHandle::TakeBlood(engine::Vec2 position, int /*targetDiameter*/) { CutToBody(PixelAt(position)); }

// Paints from the outermost ring inwards, each smaller square covering the middle of the last.
// With three rings and three colours the half sizes are 4, 3 and 2, then 1 for the transparent
// hole. The ring count is capped by the number of colours, which keeps the index in range.
void BodyTextureHandle::CutToBody(Spot centre) {
  constexpr int kHoleHalf = 1;
  for (int ring = std::min<int>(style_.woundRings, std::ssize(cutColors)); ring > 0; --ring) {
    ChangeSquare(centre, kHoleHalf + ring, [&](Pixel& pixel) { pixel = Pixel::From(cutColors[ring - 1]); });
  }
  ChangeSquare(centre, kHoleHalf, [](Pixel& pixel) { pixel = {}; });
}

void BodyTextureHandle::HotBody() {
  // The flag holds until FireExit, so a limb already alight does not get a second routine.
  if (isFiring || IsInWater()) return;
  isFiring = true;
  hotProcess = Run(FireToBody());
}

engine::Routine BodyTextureHandle::FireToBody() {
  // The limb thaws first and burns a second later. Freezing it again during that wait stops this
  // routine through FireExit.
  if (iceBodyProcessing) {
    IceExit();
    co_await Seconds(kThawSeconds);
  }
  // Only the routine stops. The flag isAxiting stays set, so TakeAxit refuses from now on.
  axitProcessing.Stop();
  Discard(currentAxitObject);
  currentFireObject = AttachEffect(&SandboxReferences::fireParticlePrefap, object());

  Sprite picture = _spriteRenderer->sprite;
  for (int pass = 0; pass < kFirePasses; ++pass) {
    ChangeSprite(Speckled(picture, fireColors));
    // Otherwise each pass starts again from the picture as it was before the fire.
    if (style_.burnAccumulates) picture = _spriteRenderer->sprite;
    co_await Seconds(style_.period);
  }
  CutJoint();
  StopEmitting(currentFireObject);
  co_await FinishBurning();
}

// Stops the routine at whichever wait it has reached, the ending included. The burnt pixels stay
// as they are.
void BodyTextureHandle::FireExit() {
  hotProcess.Stop();
  Discard(currentFireObject);
  isFiring = false;
}

void BodyTextureHandle::TakeAxit() {
  if (isAxiting || isFiring) return;
  isAxiting = true;
  axitProcessing = Run(AxitToBody());
}

engine::Routine BodyTextureHandle::AxitToBody() {
  currentAxitObject = AttachEffect(&SandboxReferences::axitBodyParticlePrefap, object());
  Sprite picture = _spriteRenderer->sprite;
  for (int pass = 1; pass <= kAcidPasses; ++pass) {
    // Builds on the previous pass: after five, only about one visible pixel in 32 has never been
    // recoloured.
    picture = Speckled(picture, axitColor);
    ChangeSprite(picture);
    // Comes five periods after the first pass; the limb goes on dissolving after it has come off.
    if (pass == kAcidPassThatCuts) CutJoint();
    co_await Seconds(style_.period);
  }
  StopEmitting(currentAxitObject);
  co_await FinishDissolving();
}

void BodyTextureHandle::CutJoint() {
  if (const auto limb = Get<LimbBase>()) limb->DestroyHingeJoint();
}

void BodyTextureHandle::StartIce() {
  // A second freeze would store the iced picture as the one to return to.
  if (iceBodyProcessing) return;
  // Fire goes first, or its next pass would paint over the ice.
  FireExit();
  iceBodyProcessing = true;
  currentIceParticle = AttachEffect(&SandboxReferences::iceBodyParticlePrefap, object());
  hingeLock_.Lock(object());
  beforeIce = _spriteRenderer->sprite;
  afterIce = Iced(beforeIce);
  ChangeSprite(afterIce);
}

void BodyTextureHandle::IceExit() {
  if (!std::exchange(iceBodyProcessing, false)) return;
  hingeLock_.Unlock(object());
  Discard(currentIceParticle);

  // Wounds and paint that it took while it was frozen stay.
  engine::PixelBuffer& shown = _spriteRenderer->EditPixels();
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      // A pixel that still equals its iced value gets its old colour back; a different one was
      // changed during the freeze and is kept.
      if (shown.At(x, y) == afterIce.Pixels().At(x, y)) shown.Set(x, y, beforeIce.Pixels().At(x, y));
    }
  }
}

}  // namespace body
