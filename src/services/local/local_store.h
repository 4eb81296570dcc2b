#pragma once

#include "services/settings.h"
#include "services/store.h"

namespace services {

/// Builds the store's links from the settings, and takes the update query's answer from them.
class LocalStore : public Store {
 public:
  explicit LocalStore(const Settings& settings) : settings_(settings) {}

  void QueryUpdate(std::function<void(std::optional<UpdateInfo>)> done) override;
  void OpenPage(std::optional<int> reviewStars) override;
  void OpenPolicy() override;

 private:
  const Settings& settings_;
};

}  // namespace services
