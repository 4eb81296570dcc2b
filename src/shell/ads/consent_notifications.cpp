/*
 * Requests the consent information at start and then has the form shown if one is required.
 * Control runs through a chain of callbacks, from OnStart to OnConsentUpdated to OnFormEnded, and
 * an error at either step is logged and ends it.
 */
#include "shell/ads/consent_notifications.h"

#include "engine/scene/describe.h"
#include "gridsandbox/game_debugger.h"
#include "services/services.h"

namespace {

void OnFormEnded(const std::optional<std::string>& error) {
  if (error) return GameDebugger::LogError("The consent form failed: " + *error);
  GameDebugger::Log("Consent has been gathered");
}

void OnConsentUpdated(const std::optional<std::string>& error) {
  GameDebugger::Log("The consent information was requested");
  if (error) return GameDebugger::LogError("The consent information is missing: " + *error);
  services::Get().consent->ShowFormIfRequired(OnFormEnded);
}

}  // namespace

void ConsentNotifications::Describe(engine::Class<ConsentNotifications>& c) {
  c.Field("debug", &ConsentNotifications::debug).Field("testID", &ConsentNotifications::testID);
}

void ConsentNotifications::OnStart() {
  std::vector<std::string> testDevices;
  if (debug) {
    // Comes before the update, so that the update does not start from an earlier answer.
    services::Get().consent->Reset();
    // Outside debug the list stays empty and testID has no effect.
    testDevices.push_back(testID.empty() ? services::Get().settings.consentTestDevice : testID);
  }
  services::Get().consent->Update(testDevices, OnConsentUpdated);
}
