#include "engine/graphics/draw_target.h"

namespace engine {
namespace {

constexpr int64_t kIdleFrames = 120;
constexpr float kMostCachedPixels = 48e6;
constexpr float kSmallestArea = 0.01F;

}  // namespace

DrawTarget::DrawTarget(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

void DrawTarget::Begin(Vec2 size) {
  vertices_.clear();
  indices_.clear();
  if (++frame_ % kIdleFrames == 0) DropUnusedTextures();

  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (size == OutputSize()) {
    ownPicture_ = nullptr;
  } else {
    if (!ownPicture_ || size != size_) ownPicture_ = MakeTexture(size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(renderer_.get(), ownPicture_.get()) != 0) ThrowSdlError("cannot draw into a picture");
  }
  size_ = size;
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void DrawTarget::Add(std::span<const Vertex> polygon, const Texture* texture, bool additive) {
  if (texture != batchTexture_ || additive != batchAdditive_) {
    Flush();
    batchTexture_ = texture;
    batchAdditive_ = additive;
  }
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex& vertex : polygon) {
    const Pixel color = Pixel::From(vertex.color);
    // Textures are uploaded bottom row first, so only positions are turned over.
    vertices_.push_back({{vertex.position.x, size_.y - vertex.position.y},
                         {color.r, color.g, color.b, color.a},
                         {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}});
  }
  for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
    // Clipping leaves triangles without area, which the software renderer mistakes for halves of a rectangle.
    const float area = Cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    if (std::abs(area) > kSmallestArea) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
}

void DrawTarget::Flush() {
  if (!indices_.empty()) {
    SDL_Texture* texture = batchTexture_ != nullptr ? batchTexture_->handle.get() : nullptr;
    const SDL_BlendMode blend = batchAdditive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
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

Vec2 DrawTarget::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

const Texture& DrawTarget::Cached(const std::string& key, uint64_t version, bool lasting,
                                  const std::function<PixelBuffer()>& make) {
  Texture& texture = textures_[key];
  texture.lastUsed = frame_;
  if (texture.handle && texture.version == version) return texture;

  Flush();
  const PixelBuffer pixels = make();
  if (!texture.handle || texture.size != pixels.Size()) {
    texture.handle = MakeTexture(pixels.Size(), SDL_TEXTUREACCESS_STATIC);
  }
  SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.All().data(),
                    pixels.Width() * static_cast<int>(sizeof(Pixel)));
  texture.size = pixels.Size();
  texture.version = version;
  texture.lasting = lasting;
  return texture;
}

void DrawTarget::DropUnusedTextures() {
  float cachedPixels = 0;
  for (const auto& [key, texture] : textures_) cachedPixels += texture.size.x * texture.size.y;
  const bool full = cachedPixels > kMostCachedPixels;
  std::erase_if(textures_, [&](const auto& entry) {
    return frame_ - entry.second.lastUsed > kIdleFrames && (full || !entry.second.lasting);
  });
  batchTexture_ = nullptr;
}

SdlPtr<SDL_Texture> DrawTarget::MakeTexture(Vec2 size, SDL_TextureAccess access) const {
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access,
                                                std::max(1, static_cast<int>(size.x)),
                                                std::max(1, static_cast<int>(size.y))));
  if (!texture) ThrowSdlError("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine
