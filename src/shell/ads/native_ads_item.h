#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace services {
class NativeAd;
}

class NativeAdHandler;

/// Shows the advertisement of the native slot that it names. A view may leave out any of its pictures and texts.
class NativeAdsItem : public engine::Component {
 public:
  static void Describe(engine::Class<NativeAdsItem>& c);
  void OnEnable() override;
  void OnDestroy() override;

  void NativeLoaded();
  void SetUpAds(const services::NativeAd& ad);
  /// What the player taps to follow the advertisement.
  engine::Object& IconView() const;

  /// A delivered picture, brought to a height of 200 pixels when it is larger than 200 either way.
  static engine::Sprite Scaled(const engine::Sprite& delivered);

  std::string ids;
  engine::Ref<engine::ui::Image> img;
  engine::Ref<engine::ui::Image> image_large;
  engine::Ref<engine::ui::Image> adChoiseIcon;
  engine::Ref<engine::ui::Text> headline;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<engine::ui::Text> ctaText;
  engine::Ref<engine::ui::Text> adText;
  engine::Ref<engine::Object> content;
  bool useImage = false;
  engine::Ref<NativeAdHandler> handle;

 private:
  bool isset = false;
};
