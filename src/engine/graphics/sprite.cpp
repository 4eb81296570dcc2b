/*
 * Turns content SVGs and run-time pixels into pictures whose copies share one `SpriteData`.
 * `Named` loads a file when its name is first asked for and keeps the result in a per-run table;
 * `FromPixels` wraps a finished buffer. Pixels and hull are worked out on first use and kept in
 * the shared data. Sharing ends in `EditPixels`, which gives the sprite data of its own where
 * needed, then raises the version and drops the hull.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_data.h"
#include "engine/graphics/svg_picture.h"
#include "engine/per_run.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

constexpr uint8_t kHalfCovered = 128;
/// The pixels that the game reads of a picture are held in memory whole: a limb's take 64 a unit, and a whole room's
/// backdrop 100 a unit over 20 units.
constexpr float kMostPixelsPerUnit = 400;
constexpr float kLongestPixelSide = 4096;

struct LoadedSprites {
  std::unordered_map<std::string, std::shared_ptr<SpriteData>> byName;
};

uint64_t NextPictureId() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

std::shared_ptr<SpriteData> Load(const Value& name) {
  const auto svg = std::make_shared<const SvgPicture>(ContentFile("sprites", name, ".svg"));
  const std::vector<float> box = svg->Numbers("viewBox", 4);
  if (box.empty() || box[2] <= 0 || box[3] <= 0) svg->Fail("needs a viewBox with a width and a height");
  const Vec2 size(box[2], box[3]);

  Vec2 pivot = size / 2;
  if (const auto point = svg->Numbers("data-pivot", 2); !point.empty()) {
    // SVG counts y downwards and the world upwards, so the pivot is turned over. With a viewBox of
    // 0 0 200 100, a data-pivot of 50 20 becomes (50, 80), and the bounds run from (-0.5, -0.8) to
    // (1.5, 0.2).
    pivot = {point[0] - box[0], size.y - (point[1] - box[1])};
  }
  auto data =
      std::make_shared<SpriteData>(SpriteData{.id = NextPictureId(),
                                              .name = name.AsText(),
                                              .bounds = {-pivot / kSvgUnitsPerUnit, (size - pivot) / kSvgUnitsPerUnit},
                                              .svg = svg});
  if (const auto edges = svg->Numbers("data-border", 4); !edges.empty()) {
    data->border = {edges[0] / kSvgUnitsPerUnit, edges[1] / kSvgUnitsPerUnit, edges[2] / kSvgUnitsPerUnit,
                    edges[3] / kSvgUnitsPerUnit};
  }
  if (const auto resolution = svg->Numbers("data-pixels", 1); !resolution.empty()) {
    if (!(resolution[0] > 0 && resolution[0] <= kMostPixelsPerUnit)) {
      svg->Fail(fmt::format("data-pixels must be above 0 and at most {}", kMostPixelsPerUnit));
    }
    data->pixelsPerUnit = resolution[0];
    data->hardPixels = true;
  }
  if (const Vec2 pixels = data->bounds.Size() * data->pixelsPerUnit; std::max(pixels.x, pixels.y) > kLongestPixelSide) {
    svg->Fail(fmt::format("is {:.0f} by {:.0f} pixels, and may be {} on a side at most", pixels.x, pixels.y,
                          kLongestPixelSide));
  }
  return data;
}

}  // namespace

const PixelBuffer& SpriteData::Pixels() const {
  if (pixels) return *pixels;
  // Data without pixels must have an SVG: `FromPixels` fills the pixels in, and `EditPixels`
  // rasterises before it lets go of the file.
  pixels = svg->Rasterise(bounds.Size() * pixelsPerUnit);
  if (hardPixels) {
    // An alpha of 127 clears the pixel, and 128 makes it opaque.
    for (Pixel& pixel : pixels->All()) pixel = pixel.a < kHalfCovered ? Pixel{} : Pixel{pixel.r, pixel.g, pixel.b, 255};
  }
  return *pixels;
}

const std::vector<Vec2>& SpriteData::Hull() const {
  if (hull) return *hull;
  hull = VisibleHullOf(Pixels());
  // The inverse of `Sprite::ToPixel`: from pixels counted from the bottom left to units about the
  // pivot.
  for (Vec2& corner : *hull) corner = bounds.min + corner / pixelsPerUnit;
  return *hull;
}

Sprite Sprite::Named(const Value& name) {
  // A reference into the table, so that the load fills the slot. If `Load` throws, the slot stays
  // null and the next call tries again.
  std::shared_ptr<SpriteData>& loaded = PerRun<LoadedSprites>().byName[name.AsText()];
  if (!loaded) loaded = Load(name);
  Sprite sprite;
  sprite.data_ = loaded;
  return sprite;
}

Sprite Sprite::FromPixels(PixelBuffer pixels, float pixelsPerUnit, Vec2 pivot) {
  Sprite sprite;
  if (pixels.All().empty() || !(pixelsPerUnit > 0)) return sprite;
  const Vec2 size = pixels.Size() / pixelsPerUnit;
  // 32 by 16 pixels at 16 a unit measure 2 by 1; a pivot of (0.5, 0) then gives bounds from (-1,
  // 0) to (1, 1).
  sprite.data_ = std::make_shared<SpriteData>(SpriteData{.id = NextPictureId(),
                                                         .bounds = {-size * pivot, size - size * pivot},
                                                         .pixelsPerUnit = pixelsPerUnit,
                                                         .hardPixels = true,
                                                         .pixels = std::move(pixels)});
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

Rect Sprite::Bounds() const { return data_ ? data_->bounds : Rect{}; }

Vec2 Sprite::Pivot() const { return data_ ? ShareOf(data_->bounds, {}) : Vec2{0.5, 0.5}; }

Border Sprite::Borders() const { return data_ ? data_->border : Border{}; }

float Sprite::PixelsPerUnit() const { return data_ ? data_->pixelsPerUnit : kSvgUnitsPerUnit; }

const PixelBuffer& Sprite::Pixels() const {
  static const PixelBuffer kNone;
  return data_ ? data_->Pixels() : kNone;
}

PixelBuffer& Sprite::EditPixels() {
  if (!data_) {
    static PixelBuffer none;
    return none = {};
  }
  if (data_->svg || data_.use_count() > 1) {
    data_->Pixels();  // Before the copy, so that the file is rasterised once for all who edit it.
    auto own = std::make_shared<SpriteData>(*data_);
    // The old data may live on in the table or in other sprites, and under one id the two would
    // share texture keys.
    own->id = NextPictureId();
    // A copy of an already edited picture has no SVG, and keeps the `unedited` that was copied
    // with it.
    if (data_->svg) own->unedited = data_;
    own->svg = nullptr;
    own->drawings.clear();
    data_ = std::move(own);
  }
  ++data_->version;
  data_->hull.reset();
  return *data_->pixels;
}

}  // namespace engine
