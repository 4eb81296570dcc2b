#pragma once

#include <string>

#include "engine/scene/event.h"
#include "services/ad_format.h"

namespace services {

/// One showing of an advertisement.
struct Impression {
  std::string networkName;
  std::string unit;
  std::string placement;
  std::string format;
  double revenue = 0;  // US dollars
};

/// What becomes of one format's advertisements. Failures carry the name of their error code.
struct AdEvents {
  engine::Event<> loaded;
  engine::Event<const std::string&> loadFailed;
  engine::Event<const Impression&> displayed;
  engine::Event<const std::string&> displayFailed;
  engine::Event<> clicked;
  /// Comes before `hidden`, and only for a rewarded view that was watched to its end.
  engine::Event<> rewardReceived;
  engine::Event<> hidden;
  engine::Event<const Impression&> revenuePaid;
};

/// The mediating advertising service. Its events arrive on the main loop.
class Mediation {
 public:
  virtual ~Mediation() = default;

  /// Raises `ready` later, each time it is asked.
  virtual void Start(const std::string& key, const std::string& userId) = 0;
  /// Fit for a log: it holds neither key nor identifiers.
  virtual std::string ConfigurationText() const = 0;

  /// For `kBanner` this creates the bottom banner too.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  /// Does nothing when none is loaded. Showing a full-screen advertisement uses it up.
  virtual void Show(AdFormat format, const std::string& unit) = 0;
  virtual void HideBanner() = 0;

  engine::Event<> ready;
  ByFormat<AdEvents> events;
};

}  // namespace services
