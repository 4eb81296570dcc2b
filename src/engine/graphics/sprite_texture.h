#pragma once

namespace engine {

class DrawTarget;
struct SpriteData;
struct Texture;

/// The sprite's texture for showing it at `density` screen pixels to the world unit; a silhouette is all white.
const Texture& SpriteTexture(DrawTarget& target, const SpriteData& sprite, float density, bool silhouette);

}  // namespace engine
