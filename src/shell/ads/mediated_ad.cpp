/*
 * Ties a format's component to the one mediation service: events, loads and shows are all
 * addressed by format_. Events are kept per format, not per component, so two components of the
 * same format would hear each other's.
 */
#include "shell/ads/mediated_ad.h"

#include "services/mediation.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"

namespace shell {
namespace {

constexpr int kMostDoublings = 6;

services::Mediation& Service() { return *services::Get().mediation; }

}  // namespace

const std::string& MediatedAd::Unit() const {
  return unitId_.empty() ? services::Get().settings.mediation.units[format_] : unitId_;
}

services::AdEvents& MediatedAd::Events() const { return Service().events[format_]; }
void MediatedAd::Load() { Service().Load(format_, Unit()); }
bool MediatedAd::IsReady() const { return Service().IsReady(format_); }
void MediatedAd::Show() { Service().Show(format_, Unit()); }

void MediatedAd::ReportRevenue() {
  Events().revenuePaid.Add(this, [this](const services::Impression& impression) {
    AdsIntergration::AnalyticsLogRevenue(Unit(), impression);
  });
}

void MediatedAd::RetryLoad(int& attempt) {
  retry_.Stop();  // Requests fail between the retries too, and must not each start a chain of their own.
  // The count rises before it is used, so a first failure gives 2 to the power 1. A seventh gives
  // min(7, 6) and waits 64 seconds. The counter belongs to the caller, who sets it back to 0 after
  // a successful load.
  retry_ = After(std::exp2f(static_cast<float>(std::min(++attempt, kMostDoublings))), [this] { Load(); });
}

}  // namespace shell
