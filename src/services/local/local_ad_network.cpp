/*
 * Serves banners, full-screen ads and native cards from the game's own content. Loads answer
 * through `Post`, so a caller has its call behind it before the result arrives. `simulate_`
 * decides whether a load or a display fails, and `HouseCard` puts the full-screen ads on screen.
 * The three kinds of ad share `RecordImpression`, which raises the impression and the payment
 * together.
 */
#include "services/local/local_ad_network.h"

#include "engine/scene/content.h"
#include "engine/scene/scene.h"
#include "services/local/house_card.h"
#include "services/settings.h"

using namespace engine;

namespace services {
namespace {

constexpr const char* kResponseInfo = "house card";

void RecordImpression(const NetworkAd& ad) {
  ad.impression.Invoke();
  // The amount is in millionths of a dollar: 0.001 * 1e6 rounds to 1000.
  ad.paid.Invoke({std::llround(kHouseRevenue * 1e6), "USD"});
}

class LocalBanner : public BannerView {
 public:
  void Show() override { strip_.SetVisible(true); }
  void Hide() override { strip_.SetVisible(false); }

  void Arrive(Vec2 size) {
    responseInfo = kResponseInfo;
    strip_.Load(size);
    loaded.Invoke();
    RecordImpression(*this);
  }

 private:
  HouseBanner strip_;
};

class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  LocalFullScreenAd(AdFormat format, const Simulation& simulate) : format_(format), simulate_(simulate) {
    responseInfo = kResponseInfo;
  }

  bool CanShow() const override { return !used_ && !HouseCard::Current(); }

  void Show() override {
    // Throws unless a `shared_ptr` already owns the ad, hence the `make_shared` in
    // `LoadFullScreen`.
    const auto self = shared_from_this();
    if (!CanShow()) return failedToOpen.Invoke("NotReady");
    // Set before the simulated failure, so a failed display uses the ad up too. "NotReady" does
    // not: an ad turned away because another card is up can still be shown later.
    used_ = true;
    if (simulate_.failedDisplay[format_]) return failedToOpen.Invoke("DisplayFailed");
    const auto card = HouseCard::Open(format_);
    // The handlers hold `self`, so the ad lives as long as they do, even if the caller lets go of
    // it.
    card->clicked.Add(nullptr, [self] { self->clicked.Invoke(); });
    card->closed.Add(nullptr, [self] { self->closed.Invoke(); });
    opened.Invoke();
    RecordImpression(*this);
  }

 private:
  AdFormat format_;
  const Simulation& simulate_;
  bool used_ = false;
};

class LocalNativeAd : public NativeAd, public std::enable_shared_from_this<LocalNativeAd> {
 public:
  explicit LocalNativeAd(const Value& card) {
    responseInfo = kResponseInfo;
    headline = card.At("headline").AsText();
    body = card.At("body").AsText();
    callToAction = card.At("callToAction").AsText();
    advertiser = "Tumbleyard";
    icon = Sprite::Named(card.At("icon"));
    choicesLogo = Sprite::Named("shell/ad_mark");
    images = {icon};
  }

  // Registering a view again reuses its click target and points it at this ad. The impression
  // counts once per ad, however many views are registered.
  void RegisterIcon(Object& view) override {
    auto target = view.Get<NativeClickTarget>();
    if (!target) target = view.Add<NativeClickTarget>();
    target->ad = weak_from_this();
    if (!std::exchange(seen_, true)) RecordImpression(*this);
  }

 private:
  bool seen_ = false;
};

/// The cards, served in turn, so there must be one at least.
const Value::List& HouseCards() {
  const Value& file = ContentJson("data", "house_cards");
  // An empty list would make `LoadNative` take a remainder by zero.
  if (file.AsList().empty()) file.Fail("there must be at least one card");
  return file.AsList();
}

}  // namespace

void LocalAdNetwork::Start(Started done) {
  Post([done = std::move(done), online = !simulate_.offline] { done(std::vector<AdapterStatus>{{"house", online}}); });
}

std::shared_ptr<BannerView> LocalAdNetwork::LoadBanner(const std::string& /*unit*/, Vec2 size) {
  const auto banner = std::make_shared<LocalBanner>();
  if (LoadError(simulate_, AdFormat::kBanner)) return banner;
  // Held weakly, so a banner dropped before the job runs is neither drawn nor paid for.
  Post([weak = std::weak_ptr(banner), size] {
    if (const auto held = weak.lock()) held->Arrive(size);
  });
  return banner;
}

void LocalAdNetwork::LoadFullScreen(AdFormat format, const std::string& /*unit*/, Loaded<FullScreenAd> done) {
  Post([this, format, done = std::move(done)] {
    if (const auto error = LoadError(simulate_, format)) return done(nullptr, *error);
    done(std::make_shared<LocalFullScreenAd>(format, simulate_), "");
  });
}

void LocalAdNetwork::LoadNative(const std::string& /*unit*/, Loaded<NativeAd> done) {
  Post([this, done = std::move(done)] {
    if (const auto error = LoadError(simulate_, AdFormat::kNative)) return done(nullptr, *error);
    const Value::List& cards = HouseCards();
    // The count moves on only when a card is served, and wraps: with three cards, the fourth ad
    // shows the first card again.
    done(std::make_shared<LocalNativeAd>(cards.at(nativesServed_++ % cards.size())), "");
  });
}

void NativeClickTarget::OnClick(const ui::Pointer& /*pointer*/) {
  if (const auto shown = ad.lock()) shown->clicked.Invoke();
}

}  // namespace services
