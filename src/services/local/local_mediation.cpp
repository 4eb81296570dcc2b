/*
 * Acts as the mediating service with house cards, keeping one loaded flag per format. `Load` sets
 * the flag and reports later through `events`; `Show` clears it for a full-screen format and
 * passes the card's events on as that format's events. A banner takes a shorter path: its flag
 * stays set, and showing or hiding it only switches the strip.
 */
#include "services/local/local_mediation.h"

#include "engine/scene/scene.h"
#include "services/settings.h"

namespace services {
namespace {

constexpr engine::Vec2 kBannerSize{728, 90};

Impression ImpressionOf(AdFormat format, const std::string& unit) {
  return {"house", unit, "", std::string(NameOf(format)), kHouseRevenue};
}

}  // namespace

void LocalMediation::Start(const std::string& /*key*/, const std::string& /*userId*/) {
  engine::Post([this] { ready.Invoke(); });
}

void LocalMediation::Load(AdFormat format, const std::string& unit) {
  // A second load while one is held raises no event.
  if (loaded_[format]) return;
  // The flag stays clear on failure, so the format can be asked for again.
  if (const auto error = LoadError(simulate_, format)) {
    return engine::Post([this, format, error] { events[format].loadFailed.Invoke(*error); });
  }
  loaded_[format] = true;
  engine::Post([this, format, unit] {
    events[format].loaded.Invoke();
    if (format != AdFormat::kBanner) return;
    banner_.Load(kBannerSize);
    events[format].revenuePaid.Invoke(ImpressionOf(format, unit));
  });
}

bool LocalMediation::IsReady(AdFormat format) const { return loaded_[format] && !HouseCard::Current(); }

void LocalMediation::Show(AdFormat format, const std::string& unit) {
  if (format == AdFormat::kBanner) return banner_.SetVisible(true);
  if (!IsReady(format)) return;
  // Cleared before any event is raised, so that a handler may load the next ad at once; otherwise
  // that `Load` would return early.
  loaded_[format] = false;
  const AdEvents& raise = events[format];
  if (simulate_.failedDisplay[format]) return raise.displayFailed.Invoke("DisplayFailed");

  const auto card = HouseCard::Open(format);
  card->clicked.Add(nullptr, [&raise] { raise.clicked.Invoke(); });
  card->closed.Add(nullptr, [&raise] { raise.hidden.Invoke(); });
  if (format == AdFormat::kRewarded) card->completed.Add(nullptr, [&raise] { raise.rewardReceived.Invoke(); });
  raise.displayed.Invoke(ImpressionOf(format, unit));
  raise.revenuePaid.Invoke(ImpressionOf(format, unit));
}

}  // namespace services
