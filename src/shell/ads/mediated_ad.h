#pragma once

#include <string>

#include "engine/scene/event.h"
#include "services/ad_format.h"

namespace services {
struct AdEvents;
}

namespace shell {

/// What the formats of the mediating service share: their unit, loading with a growing delay, and revenue reports.
class MediatedAd : public engine::Component {
 protected:
  explicit MediatedAd(services::AdFormat format) : format_(format) {}

  services::AdEvents& Events() const;
  void ReportRevenue();
  void Load();
  /// Counts a failure and loads again after 2, 4, 8 and at most 64 seconds.
  void RetryLoad(int& attempt);
  bool IsReady() const;
  void Show();

  /// The settings' unit serves while this is empty.
  std::string unitId_;

 private:
  const std::string& Unit() const;

  services::AdFormat format_;
  engine::RoutineHandle retry_;
};

}  // namespace shell
