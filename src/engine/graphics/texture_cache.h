#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/graphics/sdl_handles.h"
#include "engine/graphics/shelves.h"
#include "engine/polygon.h"

namespace engine {

/// A picture on the graphics device.
struct Texture {
  /// Its own, or a sheet that it shares with other pictures.
  std::shared_ptr<SDL_Texture> handle;
  /// The share of `handle` that it takes up.
  Rect region;
  Vec2 size;
  /// No pixel lets anything through.
  bool opaque = false;
  /// A few corners round all that shows, as shares of `size`. None when that is most of the picture.
  Polygon outline;
};

/// Keeps pictures on the graphics device for as long as they are used. Small lasting ones share sheets, so that they
/// can be drawn in one batch: a software driver spends more on a change of texture than on a small sprite.
class TextureCache {
 public:
  /// `beforeChange` is called before any texture is written to.
  TextureCache(SDL_Renderer& renderer, std::function<void()> beforeChange);

  /// Now and then drops what has gone unused. Textures handed out before may be gone afterwards.
  void BeginFrame();

  /// The texture kept under `key`. `make` is called when there is none, or it is of another version.
  /// A lasting one never changes, is costly to make and likely to return, so it is kept while there is room.
  const Texture& Get(const std::string& key, uint64_t version, bool lasting, const std::function<PixelBuffer()>& make);
  /// The texture kept under `key`, or none.
  const Texture* Find(const std::string& key);
  /// Has another thread run `make` for a lasting texture. None until a later call finds it done.
  const Texture* GetSoon(const std::string& key, std::function<PixelBuffer()> make);

 private:
  struct Entry : Texture {
    uint64_t version = 0;
    int64_t lastUsed = 0;
    bool lasting = false;
    bool onSheet = false;
    /// Its pixels, while another thread makes them.
    std::future<PixelBuffer> coming;
  };
  struct Sheet {
    std::shared_ptr<SDL_Texture> handle;
    Shelves shelves;
  };

  void Upload(Entry& entry, const PixelBuffer& pixels, bool lasting);
  void PutAlone(Entry& entry, const PixelBuffer& pixels);
  void PutOnSheet(Entry& entry, const PixelBuffer& pixels);
  void DropUnused();

  SDL_Renderer& renderer_;
  std::function<void()> beforeChange_;
  std::unordered_map<std::string, Entry> entries_;
  /// Oldest first.
  std::deque<Sheet> sheets_;
  int64_t frame_ = 0;
  int64_t lastThreadFrame_ = 0;
};

}  // namespace engine
