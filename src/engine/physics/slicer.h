#pragma once

#include <vector>

#include "engine/scene/object.h"

// Cuts an object that has a `SpriteRenderer` into pieces: new objects at the scene's root, on the source's layer, each
// with its part of the picture, a `PolygonCollider` and a dynamic `RigidBody` that moves on as the source did. Pieces
// can be cut again; slivers are dropped. When nothing is cut, or the source is doomed already, the result is empty.
namespace engine {

/// Makes `cuts` random cuts and pushes the pieces away from the middle with `force`, as by `RigidBody::AddForce`.
std::vector<Ref<Object>> ExplodeSprite(Object& source, int cuts, float force, bool destroySource = true);
/// Cuts along the line through two world points, provided that the stretch between them meets the source.
std::vector<Ref<Object>> SliceSprite(Object& source, Vec2 from, Vec2 to, bool destroySource = true);

}  // namespace engine
