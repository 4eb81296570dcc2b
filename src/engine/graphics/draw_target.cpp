#include "engine/graphics/draw_target.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr float kSmallestArea = 0.01F;

/// A software driver allocates and frees megabytes for each frame. Handing them back to the system each time, to be
/// faulted in again, can cost more than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 48 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 8 * kMegabyte);
#endif
}

}  // namespace

DrawTarget::DrawTarget(SdlPtr<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)), textures_(*renderer_, [this] { Flush(); }) {
  KeepFreedMemory();
}

void DrawTarget::Begin(Vec2 size, Pace pace) {
  pace_ = pace;
  vertices_.clear();
  indices_.clear();
  textures_.BeginFrame();

  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (size == OutputSize()) {
    ownPicture_ = nullptr;
  } else {
    if (!ownPicture_ || size != size_) ownPicture_ = MakeTexture(*renderer_, size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(renderer_.get(), ownPicture_.get()) != 0) ThrowSdlError("cannot draw into a picture");
  }
  size_ = size;
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void DrawTarget::Add(std::span<const Vertex> polygon, const Texture* texture, bool additive) {
  SDL_Texture* handle = texture != nullptr ? texture->handle.get() : nullptr;
  if (handle != batchTexture_ || additive != batchAdditive_) {
    Flush();
    batchTexture_ = handle;
    batchAdditive_ = additive;
  }
  const Rect region = texture != nullptr ? texture->region : Rect{};
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex& vertex : polygon) {
    const Pixel color = Pixel::From(vertex.color);
    const Vec2 uv = region.min + Vec2(Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)) * region.Size();
    batchOpaque_ &= color.a == SDL_ALPHA_OPAQUE && (texture == nullptr || texture->opaque);
    // Textures are uploaded bottom row first, so only positions are turned over.
    vertices_.push_back(
        {{vertex.position.x, size_.y - vertex.position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
  }
  for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
    // Clipping leaves triangles without area, which the software renderer mistakes for halves of a rectangle.
    const float area = Cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    if (std::abs(area) > kSmallestArea) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
}

void DrawTarget::Flush() {
  if (!indices_.empty()) {
    // Backdrops and walls are most of a frame's pixels, and a software driver is far quicker when it need not blend.
    const SDL_BlendMode blend = batchAdditive_ ? SDL_BLENDMODE_ADD
                                : batchOpaque_ ? SDL_BLENDMODE_NONE
                                               : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    if (batchTexture_ != nullptr) SDL_SetTextureBlendMode(batchTexture_, blend);
    SDL_RenderGeometry(renderer_.get(), batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
  batchOpaque_ = true;
}

void DrawTarget::Present() {
  Flush();
  if (ownPicture_) {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderCopy(renderer_.get(), ownPicture_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

PixelBuffer DrawTarget::Read() {
  Flush();
  const SdlPtr<SDL_Surface> surface = MakeSurface(static_cast<int>(size_.x), static_cast<int>(size_.y));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, surface->format->format, surface->pixels, surface->pitch) != 0) {
    ThrowSdlError("cannot read the picture");
  }
  return ToPixels(*surface);
}

void DrawTarget::Finish() {
  Flush();
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Vec2 DrawTarget::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

}  // namespace engine
