#pragma once

#include <memory>

#include "services/analytics.h"
#include "services/attribution.h"
#include "services/consent.h"
#include "services/remote_config.h"
#include "services/settings.h"
#include "services/store.h"

namespace services {

class AdNetwork;
class Mediation;

/// Everything outside the game that it talks to. Each starts as its local version, which keeps to this machine and
/// reads `settings` as it goes; another can take its place before the first scene loads.
struct Services {
  Services();
  ~Services();

  /// Whether any network can be reached.
  bool IsOnline() const { return !settings.simulate.offline; }

  Settings settings;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<Store> store;
  std::unique_ptr<Mediation> mediation;
  std::unique_ptr<AdNetwork> secondNetwork;
};

/// This run's services.
Services& Get();

}  // namespace services
