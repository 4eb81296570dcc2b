#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/graphics/pixel_buffer.h"

// Owners for SDL's resources. For the engine's own source files only.
namespace engine {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws `std::runtime_error` with SDL's last message after `what`.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// A surface of that size whose pixels are laid out as `Pixel`.
SdlPtr<SDL_Surface> MakeSurface(int width, int height);
/// Filtered smoothly, in the format of `Pixel`.
SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, Vec2 size, SDL_TextureAccess access);
/// Surfaces have their top row first, so both turn the rows over.
PixelBuffer ToPixels(SDL_Surface& surface);
SdlPtr<SDL_Surface> ToSurface(const PixelBuffer& pixels);

/// Keeps SDL's video subsystem open, if it can be opened.
class SdlVideo {
 public:
  SdlVideo() : open_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~SdlVideo() {
    if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

}  // namespace engine
