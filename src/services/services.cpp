/*
 * Builds the local version of each service and hands out one set per run. The services keep
 * references into `settings`, which is declared first and so is built before them and destroyed
 * after them. Analytics and attribution share one journal.
 */
#include "services/services.h"

#include "engine/per_run.h"
#include "engine/runtime.h"
#include "services/local/event_journal.h"
#include "services/local/local_ad_network.h"
#include "services/local/local_consent.h"
#include "services/local/local_mediation.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_store.h"

namespace services {

Services::Services()
    : consent(std::make_unique<LocalConsent>(settings.simulate)),
      remoteConfig(std::make_unique<LocalRemoteConfig>(settings)),
      store(std::make_unique<LocalStore>(settings)),
      mediation(std::make_unique<LocalMediation>(settings.simulate)),
      secondNetwork(std::make_unique<LocalAdNetwork>(settings.simulate)) {
  // Asks `consent` at each call rather than once, so a changed answer, or another `Consent` put in
  // its place, counts from then on.
  const auto journal = std::make_shared<EventJournal>(engine::Options().dataFolder / EventJournal::kFileName,
                                                      [this] { return !consent->IsRefused(); });
  analytics = std::make_unique<LocalAnalytics>(journal);
  attribution = std::make_unique<LocalAttribution>(journal);
}

// Defined here because the header only declares `Mediation` and `AdNetwork`, and their
// `unique_ptr`s need the whole types to delete them.
Services::~Services() = default;

Services& Get() { return engine::PerRun<Services>(); }

}  // namespace services
