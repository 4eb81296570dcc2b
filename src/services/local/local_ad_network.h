#pragma once

#include "engine/ui/pointer.h"
#include "services/ad_network.h"

namespace services {

struct Simulation;

/// Serves house cards; the native ones come in turn from content/data/house_cards.json.
class LocalAdNetwork : public AdNetwork {
 public:
  explicit LocalAdNetwork(const Simulation& simulate) : simulate_(simulate) {}

  void Start(Started done) override;
  std::shared_ptr<BannerView> LoadBanner(const std::string& unit, engine::Vec2 size) override;
  void LoadFullScreen(AdFormat format, const std::string& unit, Loaded<FullScreenAd> done) override;
  void LoadNative(const std::string& unit, Loaded<NativeAd> done) override;
  std::optional<std::string> OpenInspector() override { return "house cards have no inspector"; }

 private:
  const Simulation& simulate_;
  size_t nativesServed_ = 0;
};

/// Turns taps on a registered view into clicks of the native card that it shows.
class NativeClickTarget : public engine::Component, public engine::ui::PointerHandler {
 public:
  void OnClick(const engine::ui::Pointer& pointer) override;

  std::weak_ptr<NativeAd> ad;
};

}  // namespace services
