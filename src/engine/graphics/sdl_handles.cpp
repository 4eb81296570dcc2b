/*
 * Creates SDL surfaces and textures under owning pointers, and copies pictures between surfaces
 * and pixel buffers. Failed creation throws with SDL's message, so callers never receive a null
 * handle. Both conversions go through `RowFromBottom`, since the two sides store their rows in
 * opposite order.
 */
#include "engine/graphics/sdl_handles.h"

#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// In a surface 3 rows high, y = 0 gives row 2 and y = 2 gives row 0. Rows are `pitch` bytes apart,
// which can be more than their pixels take up.
void* RowFromBottom(SDL_Surface& surface, int y) {
  return static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

void ThrowSdlError(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

SdlPtr<SDL_Surface> MakeSurface(int width, int height) {
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) ThrowSdlError("cannot make a picture");
  return surface;
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, Vec2 size, SDL_TextureAccess access) {
  // Fractions of a pixel are cut off, and SDL refuses a texture with a side of 0, hence the
  // minimum of 1.
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access,
                                                std::max(1, static_cast<int>(size.x)),
                                                std::max(1, static_cast<int>(size.y))));
  if (!texture) ThrowSdlError("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

PixelBuffer ToPixels(SDL_Surface& surface) {
  PixelBuffer pixels(surface.w, surface.h);
  const int rowBytes = surface.w * static_cast<int>(sizeof(Pixel));
  for (int y = 0; y < surface.h; ++y) {
    // Converting one row at a time turns the picture over on the way and accepts surfaces in other
    // pixel formats.
    SDL_ConvertPixels(surface.w, 1, surface.format->format, RowFromBottom(surface, y), surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.All().data() + static_cast<ptrdiff_t>(y) * surface.w, rowBytes);
  }
  return pixels;
}

SdlPtr<SDL_Surface> ToSurface(const PixelBuffer& pixels) {
  SdlPtr<SDL_Surface> surface = MakeSurface(pixels.Width(), pixels.Height());
  const size_t width = pixels.Width();
  for (int y = 0; y < pixels.Height(); ++y) {
    // A plain copy is enough because `MakeSurface` uses the byte order of `Pixel`.
    std::memcpy(RowFromBottom(*surface, y), pixels.All().data() + y * width, width * sizeof(Pixel));
  }
  return surface;
}

}  // namespace engine
