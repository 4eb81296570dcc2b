#pragma once

#include "core/singleton.h"
#include "machines/natural_powers.h"

namespace Kelmar {

class NaturalSelector : public machines::NaturalSelector {};

/// The Kelmar powers sit on their own button and always listen. A fast swipe turns the fire into a blast.
class NaturalController : public Singleton<NaturalController, machines::NaturalPowers> {
 public:
  void OnFrame() override;

  /// Offers the water that a new fish needs.
  void OnSpawnFish();

 private:
  engine::Ref<controls::SelectableButton> button() const override { return Get<controls::SelectableButton>(); }
  void FireUpdater(Hold hold) override;

  /// Where the fire loop burnt a frame ago.
  Hold lastPos;
};

}  // namespace Kelmar
