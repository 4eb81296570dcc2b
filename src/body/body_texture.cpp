/*
 * Chars a sprite over 100 passes, a quarter of a second apart, about 25 seconds in all. The
 * routine works on its own copy of the picture and shows it after each pass, so a sprite set by
 * others meanwhile is replaced at the next one.
 */
#include "body/body_texture.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

namespace body {
namespace {
constexpr int kPasses = 100;
constexpr float kPassSeconds = 0.25F;
constexpr float kShareEachPass = 0.1F;
}  // namespace

void BodyTexture::Describe(engine::Class<BodyTexture>& c) {
  c.Field("fireColors", &BodyTexture::fireColors)
      .Operation("FireToBody", &BodyTexture::FireToBody)
      .Operation("ChangeSprite", &BodyTexture::ChangeSprite);
}

void BodyTexture::ChangeSprite(const engine::Sprite& updatedSprite) {
  if (const auto renderer = Get<engine::SpriteRenderer>()) renderer->sprite = updatedSprite;
}

engine::Routine BodyTexture::FireToBody() {
  const auto renderer = Get<engine::SpriteRenderer>();
  if (!renderer || fireColors.empty()) co_return;
  engine::Sprite picture = renderer->sprite;
  // One flag for each pixel, so that a charred pixel keeps its first colour.
  std::vector<bool> charred(picture.Pixels().All().size());
  // The renderer is tested again each time, as it may be gone after the wait.
  for (int pass = 0; pass < kPasses && renderer; ++pass) {
    const std::span<engine::Pixel> pixels = picture.EditPixels().All();
    for (size_t i = 0; i < pixels.size(); ++i) {
      // Each pass takes about a tenth of what is left: after 10 passes some 35 percent of the
      // visible pixels are still unburnt.
      if (charred[i] || !pixels[i].IsVisible() || engine::RandomFloat() >= kShareEachPass) continue;
      charred[i] = true;
      pixels[i] = engine::Pixel::From(engine::RandomEntry(fireColors));
    }
    ChangeSprite(picture);
    co_await engine::Seconds(kPassSeconds);
  }
}

}  // namespace body
