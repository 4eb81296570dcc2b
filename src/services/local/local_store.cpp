/*
 * Answers the update query from the simulation settings and opens the store and policy pages from
 * the configured addresses. A page without an address is logged and not opened.
 */
#include "services/local/local_store.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"

namespace services {

void LocalStore::QueryUpdate(std::function<void(std::optional<UpdateInfo>)> done) {
  // Stays empty when offline, which differs from an answer that says no update is available.
  std::optional<UpdateInfo> answer;
  if (!settings_.simulate.offline) answer = UpdateInfo{settings_.simulate.updateAvailable};
  engine::Post([done = std::move(done), answer] { done(answer); });
}

void LocalStore::OpenPage(std::optional<int> reviewStars) {
  if (settings_.storeAddress.empty()) return engine::LogInfo("no store address is configured");
  // The parts join without escaping, because `ApplicationId` and `ReadLinks` in the settings limit
  // their characters and drop a closing slash.
  std::string address = fmt::format("{}/store/apps/details?id={}", settings_.storeAddress, settings_.applicationId);
  if (reviewStars) address += fmt::format("&reviewStars={}", *reviewStars);
  engine::OpenLink(address);
}

void LocalStore::OpenPolicy() {
  if (settings_.policyAddress.empty()) return engine::LogInfo("no policy address is configured");
  engine::OpenLink(settings_.policyAddress);
}

}  // namespace services
