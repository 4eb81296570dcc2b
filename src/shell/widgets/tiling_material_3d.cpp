/*
 * Scrolls the picture on the `material` object, on its sprite renderer, its UI image or both, by
 * adding `Direction` times the frame time to the tile offset in every frame.
 */
#include "shell/widgets/tiling_material_3d.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

using namespace engine;

void TilingMaterial3D::Describe(Class<TilingMaterial3D>& c) {
  c.Field("material", &TilingMaterial3D::material).Field("Direction", &TilingMaterial3D::Direction);
}

void TilingMaterial3D::OnFrame() {
  if (!material) return;
  const Vec2 shift = Direction * FrameTime();
  if (const auto renderer = material->Get<SpriteRenderer>()) renderer->tileOffset += shift;
  if (const auto image = material->Get<ui::Image>()) image->tileOffset += shift;
}
