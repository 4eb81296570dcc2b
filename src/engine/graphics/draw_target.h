#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/sdl_handles.h"

namespace engine {

/// A picture on the graphics device.
struct Texture {
  SdlPtr<SDL_Texture> handle;
  Vec2 size;
  uint64_t version = 0;
  int64_t lastUsed = 0;
  /// Costly to make and likely to return, so kept while there is room.
  bool lasting = false;
};

/// Where a `Painter`'s triangles go: an SDL renderer, the current batch and the cache of textures.
class DrawTarget {
 public:
  explicit DrawTarget(SdlPtr<SDL_Renderer> renderer);

  /// Starts a black frame of that many pixels, in the window when it has that size and else in a picture of its own.
  void Begin(Vec2 size);
  Vec2 Size() const { return size_; }
  /// Adds a convex polygon, in pixels from the bottom left. `texture` may be none.
  void Add(std::span<const Vertex> polygon, const Texture* texture, bool additive);
  /// Each ends the frame: by showing it, fitted to the window, or by handing it over.
  void Present();
  PixelBuffer Read();

  /// The window's size in pixels.
  Vec2 OutputSize() const;
  /// The texture kept under `key`. `make` is called when there is none, or it is of another version.
  const Texture& Cached(const std::string& key, uint64_t version, bool lasting,
                        const std::function<PixelBuffer()>& make);

 private:
  void Flush();
  void DropUnusedTextures();
  SdlPtr<SDL_Texture> MakeTexture(Vec2 size, SDL_TextureAccess access) const;

  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Texture> ownPicture_;
  Vec2 size_;
  int64_t frame_ = 0;
  std::unordered_map<std::string, Texture> textures_;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  const Texture* batchTexture_ = nullptr;
  bool batchAdditive_ = false;
};

}  // namespace engine
