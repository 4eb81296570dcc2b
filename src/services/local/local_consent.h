#pragma once

#include "engine/scene/event.h"
#include "services/consent.h"

namespace services {

struct Simulation;

/// The sheet that asks for consent. The game can be used behind it.
class ConsentForm : public engine::Component {
 public:
  static void Describe(engine::Class<ConsentForm>& c);

  void Answer(bool agreed);

  engine::Event<bool> answered;
};

/// Asks once, and keeps the answer among the preferences.
class LocalConsent : public Consent {
 public:
  explicit LocalConsent(const Simulation& simulate) : simulate_(simulate) {}

  void Reset() override;
  void Update(const std::vector<std::string>& testDevices, Completion done) override;
  void ShowFormIfRequired(Completion done) override;
  void Postpone() override;
  bool IsRefused() const override;

 private:
  const Simulation& simulate_;
  engine::Ref<engine::Object> form_;
  bool postponed_ = false;
};

}  // namespace services
