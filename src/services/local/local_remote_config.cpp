/*
 * Hands out the settings' remote values in two steps, as a remote service would. `Fetch` copies
 * them to `fetched_`, and `Activate` copies those to `active_`, the only map that `Text` and
 * `Flag` read. Until both have run, even the default values read as missing.
 */
#include "services/local/local_remote_config.h"

#include "engine/scene/scene.h"

namespace services {

void LocalRemoteConfig::Fetch(std::function<void(FetchStatus)> done) {
  const FetchStatus status = settings_.simulate.offline ? FetchStatus::kFailure : FetchStatus::kSuccess;
  // A failed fetch keeps what an earlier one brought.
  if (status == FetchStatus::kSuccess) fetched_ = settings_.remoteValues;
  engine::Post([done = std::move(done), status] { done(status); });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  active_ = fetched_;
  engine::Post(std::move(done));
}

std::string LocalRemoteConfig::Text(std::string_view key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? "" : found->second;
}

bool LocalRemoteConfig::Flag(std::string_view key) const {
  const std::string text = Text(key);
  return text == "true" || text == "1";
}

}  // namespace services
