#pragma once

#include <span>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

/// Where a `Painter`'s triangles go: an SDL renderer, the current batch and the cache of textures.
class DrawTarget {
 public:
  /// A live frame must come on time, and a still one must be exact.
  enum class Pace { kLive, kStill };

  explicit DrawTarget(SdlPtr<SDL_Renderer> renderer);
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  /// Starts a black frame of that many pixels, in the window when it has that size and else in a picture of its own.
  void Begin(Vec2 size, Pace pace);
  bool IsLive() const { return pace_ == Pace::kLive; }
  Vec2 Size() const { return size_; }
  /// Adds a convex polygon, in pixels from the bottom left. `texture` may be none.
  void Add(std::span<const Vertex> polygon, const Texture* texture, bool additive);
  /// Each ends the frame: by showing it, fitted to the window, by handing it over, or by just waiting for it.
  void Present();
  PixelBuffer Read();
  void Finish();

  /// The window's size in pixels.
  Vec2 OutputSize() const;
  TextureCache& Textures() { return textures_; }

 private:
  void Flush();

  SdlPtr<SDL_Renderer> renderer_;
  TextureCache textures_;
  SdlPtr<SDL_Texture> ownPicture_;
  Vec2 size_;
  Pace pace_ = Pace::kStill;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  bool batchAdditive_ = false;
  bool batchOpaque_ = true;
};

}  // namespace engine
