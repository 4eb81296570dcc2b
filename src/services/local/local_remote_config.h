/*
 * Declares a remote configuration that reads the settings by reference, so they must outlive it,
 * and keeps fetched values apart from active ones.
 */
#pragma once

#include "services/remote_config.h"
#include "services/settings.h"

namespace services {

/// Serves the remote values of the settings file.
class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(const Settings& settings) : settings_(settings) {}

  void Fetch(std::function<void(FetchStatus)> done) override;
  void Activate(std::function<void()> done) override;
  std::string Text(std::string_view key) const override;
  bool Flag(std::string_view key) const override;

 private:
  const Settings& settings_;
  // Waits here for `Activate`; reads do not see it.
  decltype(Settings::remoteValues) fetched_;
  decltype(Settings::remoteValues) active_;
};

}  // namespace services
