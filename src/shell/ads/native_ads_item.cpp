/*
 * Fills a view with a native advertisement and shrinks or widens its pictures to a fixed height.
 * When enabled, the view hides its content, looks up the slot named by `ids`, listens for loads
 * and asks the slot to register it. If nothing is there yet, the listener repeats the registration
 * after a load. SetUpAds copies texts and pictures into whichever parts the view has, and passes
 * large pictures through Scaled.
 */
#include "shell/ads/native_ads_item.h"

#include "engine/graphics/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ad_network.h"
#include "shell/ads/native_ad_handler.h"
#include "shell/ads/native_ads_manager.h"

using namespace engine;

namespace {

// Pixels: scaled pictures get this height, and their width follows from it up to the limit below.
constexpr int kScaledHeight = 200;
constexpr int kWidestScaled = 2048;

// A missing label or an empty text leaves the view as it stands. The loop ends once a pass changes
// nothing.
void ShowText(ui::Text* label, std::string text) {
  if (label == nullptr || text.empty()) return;
  // Taking out one tag can put another together.
  for (std::string plain = PlainText(text); plain != text; plain = PlainText(text)) text = plain;
  label->text = std::move(text);
}

void ShowPicture(ui::Image* image, const Sprite& picture) {
  if (image != nullptr && picture) image->sprite = picture;
}

/// Bilinear; `point` counts pixels from the bottom left corner.
Pixel Sample(const PixelBuffer& source, Vec2 point) {
  // The clamping repeats the edge pixels, because the four neighbours of a point near the border
  // can lie one pixel outside.
  const auto at = [&](float x, float y) {
    return source
        .At(std::clamp(static_cast<int>(x), 0, source.Width() - 1),
            std::clamp(static_cast<int>(y), 0, source.Height() - 1))
        .ToColor();
  };
  // Pixel centres lie at halves, so the shift makes whole numbers mean centres. Point 0.25 becomes
  // -0.25, which gives low -1 and share 0.75; both neighbours are then clamped to column 0.
  point -= Vec2{0.5F, 0.5F};
  const Vec2 low{std::floor(point.x), std::floor(point.y)};
  const Vec2 share = point - low;
  const Color below = Lerp(at(low.x, low.y), at(low.x + 1, low.y), share.x);
  const Color above = Lerp(at(low.x, low.y + 1), at(low.x + 1, low.y + 1), share.x);
  return Pixel::From(Lerp(below, above, share.y));
}

}  // namespace

void NativeAdsItem::Describe(Class<NativeAdsItem>& c) {
  c.Field("ids", &NativeAdsItem::ids)
      .Field("img", &NativeAdsItem::img)
      .Field("image_large", &NativeAdsItem::image_large)
      .Field("adChoiseIcon", &NativeAdsItem::adChoiseIcon)
      .Field("headline", &NativeAdsItem::headline)
      .Field("description", &NativeAdsItem::description)
      .Field("ctaText", &NativeAdsItem::ctaText)
      .Field("adText", &NativeAdsItem::adText)
      .Field("content", &NativeAdsItem::content)
      .Field("useImage", &NativeAdsItem::useImage)
      .Field("handle", &NativeAdsItem::handle);
}

void NativeAdsItem::OnEnable() {
  content->SetActive(false);
  // A view that already has its handle leaves here, so the listener is added at most once. Without
  // a slot the handle stays empty, and the next enabling tries again.
  if (isset || handle || !NativeAdsManager::Exists()) return;
  handle = NativeAdsManager::Instance()->GetHandle(ids);
  if (!handle) return;
  handle->OnNativeLoaded.Add(this, [this](const services::NativeAd& /*ad*/) { NativeLoaded(); });
  isset = handle->RegisterObject(*this);
}

void NativeAdsItem::OnDestroy() {
  // The listener captures the bare `this`, so it must not outlive the view.
  if (handle) handle->OnNativeLoaded.Remove(this);
}

void NativeAdsItem::NativeLoaded() {
  content->SetActive(true);
  if (handle->RegisterObject(*this)) isset = true;
}

Object& NativeAdsItem::IconView() const {
  // Falls back to the whole content when the view leaves out the picture that `useImage` selects.
  const auto& picture = useImage ? image_large : img;
  return picture ? picture->object() : *content;
}

void NativeAdsItem::SetUpAds(const services::NativeAd& ad) {
  content->SetActive(true);
  ShowText(headline, ad.headline);
  ShowText(description, ad.body);
  ShowText(ctaText, ad.callToAction);
  // With no images this stays an empty sprite, which Scaled hands back and ShowPicture ignores.
  const Sprite firstImage = ad.images.empty() ? Sprite() : ad.images.front();
  if (useImage) ShowPicture(image_large, Scaled(firstImage));
  ShowPicture(adChoiseIcon, Scaled(ad.choicesLogo));
  // The icon is preferred and used at its own size; the first image only stands in for it.
  ShowPicture(img, ad.icon ? ad.icon : Scaled(firstImage));
  ShowText(adText, ad.advertiser);
}

Sprite NativeAdsItem::Scaled(const Sprite& delivered) {
  if (!delivered) return delivered;
  const PixelBuffer& source = delivered.Pixels();
  // A picture without pixels goes back as it came, which also keeps a height of zero out of the
  // division below.
  if (source.All().empty() || std::max(source.Width(), source.Height()) <= kScaledHeight) return delivered;

  // Multiplying before dividing keeps the ratio in whole numbers: 1200x628 gives 240000 / 628 =
  // 382. The limits catch extreme shapes: 4000x100 would give 8000 and gets 2048, 50x20000 would
  // give 0 and gets 1.
  const int width = std::clamp(source.Width() * kScaledHeight / source.Height(), 1, kWidestScaled);
  PixelBuffer scaled(width, kScaledHeight);
  const Vec2 step{source.Size().x / static_cast<float>(width), source.Size().y / kScaledHeight};
  for (int y = 0; y < kScaledHeight; ++y) {
    // Each target pixel's centre is mapped into the source, hence the half added before the
    // multiplication.
    for (int x = 0; x < width; ++x) scaled.Set(x, y, Sample(source, (Vec2{x, y} + Vec2{0.5F, 0.5F}) * step));
  }
  return Sprite::FromPixels(std::move(scaled), kSvgUnitsPerUnit);
}
