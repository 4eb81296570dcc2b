#include "engine/graphics/texture_cache.h"

#include <bit>
#include <utility>

#include "engine/graphics/shapes.h"

namespace engine {
namespace {

constexpr int64_t kIdleFrames = 120;
/// Beside the sheets.
constexpr float kMostCachedPixels = 12e6;
/// Not a power of two, or the rows of a picture would fight over the same lines of the processor's cache.
constexpr int kSheetSide = 1552;
constexpr size_t kMostSheets = 4;
constexpr int kLongestSideOnSheet = 320;

Polygon OutlineOf(const PixelBuffer& picture) {
  constexpr float kMostCovered = 0.85F;
  constexpr float kFilterReach = 1;
  const Polygon visible = VisibleHullOf(picture);
  const std::array whole = CornersOf({{}, picture.Size()});
  Polygon outline(whole.begin(), whole.end());
  for (const Vec2 outward : {kRight, kUp, kLeft, kDown, kUp + kRight, kUp + kLeft, kDown + kLeft, kDown + kRight}) {
    const auto farthest = std::ranges::max_element(visible, {}, [&](Vec2 corner) { return Dot(corner, outward); });
    if (farthest == visible.end()) return {};
    outline = LeftPart(outline, *farthest + outward * kFilterReach, outward.Perpendicular());
  }
  for (Vec2& corner : outline) corner = ShareOf({{}, picture.Size()}, corner);
  return SignedArea(outline) < kMostCovered ? outline : Polygon{};
}

void Write(SDL_Texture& texture, Vec2 corner, const PixelBuffer& pixels) {
  const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), pixels.Width(), pixels.Height()};
  SDL_UpdateTexture(&texture, &place, pixels.All().data(), pixels.Width() * static_cast<int>(sizeof(Pixel)));
}

/// Writes the picture with its edge repeated once all round, so that filtering never reaches what lies beside it.
/// Returns the share of the texture that the picture itself takes up.
Rect WriteFramed(SDL_Texture& texture, Vec2 textureSize, Vec2 corner, const PixelBuffer& picture) {
  PixelBuffer framed(picture.Width() + 2, picture.Height() + 2);
  for (int y = 0; y < framed.Height(); ++y) {
    const int row = std::clamp(y - 1, 0, picture.Height() - 1);
    for (int x = 0; x < framed.Width(); ++x)
      framed.Set(x, y, picture.At(std::clamp(x - 1, 0, picture.Width() - 1), row));
  }
  Write(texture, corner, framed);
  const Rect whole{{}, textureSize};
  const Vec2 inner = corner + Vec2(1, 1);
  return {ShareOf(whole, inner), ShareOf(whole, inner + picture.Size())};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::function<void()> beforeChange)
    : renderer_(renderer), beforeChange_(std::move(beforeChange)) {}

void TextureCache::BeginFrame() {
  if (++frame_ % kIdleFrames == 0) DropUnused();
}

const Texture& TextureCache::Get(const std::string& key, uint64_t version, bool lasting,
                                 const std::function<PixelBuffer()>& make) {
  Entry& entry = entries_[key];
  entry.lastUsed = frame_;
  if (!entry.handle || entry.version != version) Upload(entry, make(), lasting);
  entry.version = version;
  return entry;
}

const Texture* TextureCache::Find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.handle) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second;
}

const Texture* TextureCache::GetSoon(const std::string& key, std::function<PixelBuffer()> make) {
  Entry& entry = entries_[key];
  entry.lastUsed = frame_;
  if (entry.handle) return &entry;
  const bool started = entry.coming.valid();
  if (started && entry.coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  // One start or upload a frame, since a zoom asks for every picture at once.
  if (std::exchange(lastThreadFrame_, frame_) == frame_) return nullptr;
  if (!started) {
    entry.coming = std::async(std::launch::async, std::move(make));
    return nullptr;
  }
  Upload(entry, entry.coming.get(), true);
  return &entry;
}

void TextureCache::Upload(Entry& entry, const PixelBuffer& pixels, bool lasting) {
  beforeChange_();
  entry.lasting = lasting;
  entry.opaque = std::ranges::all_of(pixels.All(), [](Pixel pixel) { return pixel.a == 255; });
  // An opaque picture is worth a batch of its own, which needs no blending.
  entry.onSheet = lasting && !entry.opaque && std::max(pixels.Width(), pixels.Height()) <= kLongestSideOnSheet;
  entry.onSheet ? PutOnSheet(entry, pixels) : PutAlone(entry, pixels);
  entry.size = pixels.Size();
  if (lasting && !entry.opaque) entry.outline = OutlineOf(pixels);
}

void TextureCache::PutAlone(Entry& entry, const PixelBuffer& pixels) {
  // A software driver stops to compile new shaders for a side that is a power of two, so none ever is.
  const bool framed = std::has_single_bit<unsigned>(pixels.Width()) || std::has_single_bit<unsigned>(pixels.Height());
  const Vec2 size = framed ? Vec2((pixels.Width() + 2) | 1, (pixels.Height() + 2) | 1) : pixels.Size();
  if (!entry.handle || entry.size != pixels.Size())
    entry.handle = MakeTexture(renderer_, size, SDL_TEXTUREACCESS_STATIC);
  if (framed) {
    entry.region = WriteFramed(*entry.handle, size, {}, pixels);
  } else {
    entry.region = {{0, 0}, {1, 1}};
    Write(*entry.handle, {}, pixels);
  }
}

void TextureCache::PutOnSheet(Entry& entry, const PixelBuffer& pixels) {
  const auto take = [&] { return sheets_.back().shelves.Take(pixels.Width() + 2, pixels.Height() + 2); };
  std::optional<Vec2> corner;
  if (!sheets_.empty()) corner = take();
  if (!corner) {
    sheets_.push_back(
        {MakeTexture(renderer_, {kSheetSide, kSheetSide}, SDL_TEXTUREACCESS_STATIC), Shelves(kSheetSide)});
    corner = take();
  }
  entry.handle = sheets_.back().handle;
  entry.region = WriteFramed(*entry.handle, {kSheetSide, kSheetSide}, *corner, pixels);
}

void TextureCache::DropUnused() {
  // A sheet goes as a whole. What is still needed of it is made again, on the newest.
  std::shared_ptr<SDL_Texture> droppedSheet;
  if (sheets_.size() > kMostSheets) {
    droppedSheet = sheets_.front().handle;
    sheets_.pop_front();
  }
  float cachedPixels = 0;
  for (const auto& [key, entry] : entries_) cachedPixels += entry.onSheet ? 0 : entry.size.x * entry.size.y;
  const bool full = cachedPixels > kMostCachedPixels;
  std::erase_if(entries_, [&](const auto& keyed) {
    const Entry& entry = keyed.second;
    if (entry.onSheet) return entry.handle == droppedSheet;
    return frame_ - entry.lastUsed > kIdleFrames && (full || !entry.lasting);
  });
}

}  // namespace engine
