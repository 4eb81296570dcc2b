#pragma once

#include "services/local/house_card.h"
#include "services/mediation.h"

namespace services {

/// Fills every request with a house card, unless the settings simulate a failure.
class LocalMediation : public Mediation {
 public:
  explicit LocalMediation(const Simulation& simulate) : simulate_(simulate) {}

  void Start(const std::string& key, const std::string& userId) override;
  std::string ConfigurationText() const override { return "house cards, served from this machine"; }
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format, const std::string& unit) override;
  void HideBanner() override { banner_.SetVisible(false); }

 private:
  const Simulation& simulate_;
  ByFormat<bool> loaded_;
  HouseBanner banner_;
};

}  // namespace services
