#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/event.h"
#include "services/ad_format.h"

namespace services {

/// What an impression earned.
struct PaidValue {
  int64_t micros = 0;  // millionths of the currency's unit
  std::string currency;

  double Amount() const { return static_cast<double>(micros) / 1e6; }
};

/// An advertisement of the second network. Letting go of it destroys it.
class NetworkAd {
 public:
  virtual ~NetworkAd() = default;

  /// Where it came from; empty while it has not loaded.
  std::string responseInfo;

  engine::Event<const PaidValue&> paid;
  engine::Event<> impression;
  engine::Event<> clicked;
  /// Of its full-screen content.
  engine::Event<> opened;
  engine::Event<> closed;
};

/// Stands at the bottom of the screen, and shows itself once it has loaded.
class BannerView : public NetworkAd {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;

  engine::Event<> loaded;
};

/// An interstitial, rewarded or app-open advertisement, good for one showing.
class FullScreenAd : public NetworkAd {
 public:
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  engine::Event<const std::string&> failedToOpen;
};

/// Parts that the game draws itself. Any of them may be missing.
class NativeAd : public NetworkAd {
 public:
  /// Makes touches on that interface object count as clicks.
  virtual void RegisterIcon(engine::Object& view) = 0;

  std::string headline;
  std::string body;
  std::string callToAction;
  std::string advertiser;
  engine::Sprite icon;
  engine::Sprite choicesLogo;
  std::vector<engine::Sprite> images;
};

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

/// The second advertising network. Completions and events arrive on the main loop.
class AdNetwork {
 public:
  /// Gets the advertisement, or none and an error's message.
  template <class Ad>
  using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;
  /// Gets none when the network failed to start.
  using Started = std::function<void(const std::optional<std::vector<AdapterStatus>>& adapters)>;

  virtual ~AdNetwork() = default;

  virtual void Start(Started done) = 0;
  /// Creates a banner of that size, in reference units, and starts loading it.
  virtual std::shared_ptr<BannerView> LoadBanner(const std::string& unit, engine::Vec2 size) = 0;
  virtual void LoadFullScreen(AdFormat format, const std::string& unit, Loaded<FullScreenAd> done) = 0;
  virtual void LoadNative(const std::string& unit, Loaded<NativeAd> done) = 0;
  /// Gives an error's message when it cannot be opened.
  virtual std::optional<std::string> OpenInspector() = 0;
};

}  // namespace services
