/*
 * Registers the fields of renderers and sorting groups, and places a renderer's local bounds in
 * the world.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/scene/describe.h"

namespace engine {

void Renderer::Describe(Class<Renderer>& c) {
  c.Field("order", &Renderer::order)
      .Field("color", &Renderer::color)
      .Field("additive", &Renderer::additive)
      .Field("mask", &Renderer::mask);
}

// Without local bounds an empty rectangle stands in, which shrinks to the object's position.
Rect Renderer::Bounds() const { return BoundsOf(LocalBounds().value_or(Rect{}), object().WorldPose()); }

void SortingGroup::Describe(Class<SortingGroup>& c) { c.Field("order", &SortingGroup::order); }

}  // namespace engine
