#include "engine/graphics/sprite_texture.h"

#include <fmt/core.h>

#include "engine/graphics/draw_target.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/sprite_data.h"
#include "engine/graphics/svg_picture.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr float kLongestSide = 4096;
/// The most pixels for one picture go by the screen's: close up, a backdrop turns soft rather than take a tenth of a
/// second to upload.
constexpr float kMostScreenfuls = 2.5F;
constexpr float kMostPixelsOnSmallScreens = 2.3e6;
constexpr float kMostPixelsOnLargeScreens = 6e6;
constexpr int kLowestLevel = -10;
/// A picture may be enlarged by this share of a level before the next is made.
constexpr float kLevelTolerance = 0.1F;
constexpr float kLargestBlock = 4;
/// A drawing of more pixels takes too long to make in the middle of a live frame.
constexpr float kMostPixelsAtOnce = 160 * 160;
/// How many levels from the wanted one a picture may be to stand in for it.
constexpr int kFarthestStandIn = 8;

/// Drawings are rasterised in levels a factor of root 2 apart, so that filtering neither blurs nor skips pixels.
float LevelOf(float density) { return 2 * std::log2(density / kSvgUnitsPerUnit); }
float DensityOf(int level) { return kSvgUnitsPerUnit * std::exp2(static_cast<float>(level) / 2); }

float HighestDensity(Vec2 size) {
  const float mostPixels = std::clamp(ScreenSize().x * ScreenSize().y * kMostScreenfuls, kMostPixelsOnSmallScreens,
                                      kMostPixelsOnLargeScreens);
  return std::min(kLongestSide / std::max(size.x, size.y), std::sqrt(mostPixels / (size.x * size.y)));
}

int ChooseLevel(const SpriteData& sprite, float density) {
  const float wanted =
      std::ceil(LevelOf(density) - kLevelTolerance) - 2.0F * static_cast<float>(Quality().textureHalvings);
  const float highest = std::floor(LevelOf(HighestDensity(sprite.bounds.Size())));
  return static_cast<int>(std::min(std::max<float>(kLowestLevel, wanted), highest));
}

/// Pixels made at run time become blocks, which stay crisp when filtered but do not crawl as they turn.
int ChooseBlock(const SpriteData& sprite, float density) {
  const float block = std::min(density * 1.25F, HighestDensity(sprite.bounds.Size())) / sprite.pixelsPerUnit;
  return static_cast<int>(std::clamp(std::round(block), 1.0F, kLargestBlock));
}

PixelBuffer Enlarged(const PixelBuffer& source, int block) {
  PixelBuffer large(source.Width() * block, source.Height() * block);
  for (int y = 0; y < large.Height(); ++y) {
    for (int x = 0; x < large.Width(); ++x) large.Set(x, y, source.At(x / block, y / block));
  }
  return large;
}

/// Filtering mixes in the colour of transparent pixels, so those along an edge take their neighbour's.
void SpreadEdgeColors(PixelBuffer& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  Pixel* pixels = picture.All().data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel* pixel = pixels + static_cast<ptrdiff_t>(y) * width + x;
      const bool inner = x > 0 && y > 0 && x < width - 1 && y < height - 1;
      if (pixel->a == 0 ||
          (inner && pixel[-1].a != 0 && pixel[1].a != 0 && pixel[-width].a != 0 && pixel[width].a != 0)) {
        continue;
      }
      for (int i = 0; i < 9; ++i) {
        const int nearX = x + i % 3 - 1;
        const int nearY = y + i / 3 - 1;
        if (!picture.At(nearX, nearY).IsVisible()) picture.Set(nearX, nearY, {pixel->r, pixel->g, pixel->b, 0});
      }
    }
  }
}

PixelBuffer Drawing(const SpriteData& sprite, int level) {
  return sprite.svg->Rasterise(sprite.bounds.Size() * DensityOf(level));
}

/// The pixel that stands for a spot. A smooth edge reaches a little beyond the hard one, and follows its neighbour.
std::pair<int, int> OwnerOf(const PixelBuffer& pixels, int x, int y) {
  constexpr std::pair<int, int> kNearestFirst[] = {{0, 0}, {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                                   {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const auto& [right, up] : kNearestFirst) {
    if (pixels.At(x + right, y + up).IsVisible()) return {x + right, y + up};
  }
  return {x, y};
}

/// The smooth drawing with only the changed pixels laid over it, so that a wound does not coarsen the whole limb.
PixelBuffer EditedDrawing(const SpriteData& sprite, int level) {
  const SpriteData& unedited = *sprite.unedited;
  if (!unedited.drawings.contains(level)) unedited.drawings[level] = Drawing(unedited, level);
  PixelBuffer picture = unedited.drawings[level];
  const PixelBuffer& before = unedited.Pixels();
  const PixelBuffer& after = sprite.Pixels();
  for (int y = 0; y < picture.Height(); ++y) {
    const int row = (2 * y + 1) * before.Height() / (2 * picture.Height());
    for (int x = 0; x < picture.Width(); ++x) {
      const int column = (2 * x + 1) * before.Width() / (2 * picture.Width());
      const Pixel drawn = picture.At(x, y);
      const bool isFringe = drawn.IsVisible() && !after.At(column, row).IsVisible();
      const auto [ownerX, ownerY] = isFringe ? OwnerOf(before, column, row) : std::pair(column, row);
      const Pixel was = before.At(ownerX, ownerY);
      Pixel now = after.At(ownerX, ownerY);
      if (now == was) continue;
      if (was.IsVisible()) now.a = static_cast<uint8_t>(std::min(drawn.a * now.a / was.a, 255));
      picture.Set(x, y, now);
    }
  }
  return picture;
}

PixelBuffer Finished(PixelBuffer picture, bool silhouette) {
  if (silhouette) {
    for (Pixel& pixel : picture.All()) pixel = {255, 255, 255, pixel.a};
  } else {
    SpreadEdgeColors(picture);
  }
  return picture;
}

std::string KeyOf(const SpriteData& sprite, int detail, bool silhouette) {
  return fmt::format("{}{} {}", silhouette ? 'S' : 'P', sprite.id, detail);
}

const Texture* NearestLevel(DrawTarget& target, const SpriteData& sprite, int level, bool silhouette) {
  for (int distance = 1; distance <= kFarthestStandIn; ++distance) {
    for (const int other : {level + distance, level - distance}) {
      if (const Texture* texture = target.Textures().Find(KeyOf(sprite, other, silhouette))) return texture;
    }
  }
  return nullptr;
}

bool IsQuickToMake(const SpriteData& sprite, int level) {
  const Vec2 size = sprite.bounds.Size() * DensityOf(level);
  return size.x * size.y <= kMostPixelsAtOnce;
}

const Texture& MadeNow(DrawTarget& target, const SpriteData& sprite, int detail, bool silhouette) {
  return target.Textures().Get(KeyOf(sprite, detail, silhouette), sprite.version, sprite.svg != nullptr, [&] {
    return Finished(sprite.svg        ? Drawing(sprite, detail)
                    : sprite.unedited ? EditedDrawing(sprite, detail)
                                      : Enlarged(sprite.Pixels(), detail),
                    silhouette);
  });
}

/// While another thread makes a large drawing, another size of it stands in. None when it has to be made now, as a
/// new scene's backdrop has.
const Texture* WithoutWaiting(DrawTarget& target, const SpriteData& sprite, int level, bool silhouette) {
  if (IsQuickToMake(sprite, level)) return nullptr;
  const Texture* standIn = NearestLevel(target, sprite, level, silhouette);
  // A small drawing that is blown up, such as the glow of a blast, can start at its own size.
  if (standIn == nullptr && IsQuickToMake(sprite, 0)) standIn = &MadeNow(target, sprite, 0, silhouette);
  if (standIn == nullptr) return nullptr;
  const Vec2 size = sprite.bounds.Size() * DensityOf(level);
  const Texture* made = target.Textures().GetSoon(
      KeyOf(sprite, level, silhouette),
      [svg = sprite.svg, size, silhouette] { return Finished(svg->Rasterise(size), silhouette); });
  return made != nullptr ? made : standIn;
}

}  // namespace

const Texture& SpriteTexture(DrawTarget& target, const SpriteData& sprite, float density, bool silhouette) {
  const int detail = sprite.svg || sprite.unedited ? ChooseLevel(sprite, density) : ChooseBlock(sprite, density);
  if (sprite.svg && target.IsLive()) {
    if (const Texture* kept = target.Textures().Find(KeyOf(sprite, detail, silhouette))) return *kept;
    if (const Texture* texture = WithoutWaiting(target, sprite, detail, silhouette)) return *texture;
  }
  return MadeNow(target, sprite, detail, silhouette);
}

}  // namespace engine
