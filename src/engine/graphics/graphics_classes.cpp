/*
 * Hands the graphics components to the registry in a single call; a further component type has to
 * join this list to be registered along with them.
 */
#include "engine/graphics/graphics_classes.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/lightning_bolt.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_renderer.h"
#include "engine/graphics/tile_map.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterGraphicsClasses(Registry& registry) {
  registry.Add<Camera, Renderer, SortingGroup, SpriteRenderer, SpriteMask, LineRenderer, TileMap, LightningBolt,
               TextRenderer>();
}

}  // namespace engine
