#pragma once

#include "core/singleton.h"
#include "creatures/titans/transformer.h"
#include "engine/scene/template.h"

namespace Kelmar {

/// The Kelmar transformer: the new form drops in above the old one's place.
class TransferTitanController : public Singleton<TransferTitanController, titans::Transformer> {
 public:
  static void Describe(engine::Class<TransferTitanController>& c);

  engine::Template WingedTitanObject;
  engine::Template WingedCarObject;
  engine::Template GunnerTitanModeObject;
  engine::Template GunnerCarModeObject;

 private:
  float FloorHeight() const override { return 0; }
  engine::Vec2 ArrivalPoint(titans::Form form, float x) const override;
  void Discard(titans::Titan& old) override;
  engine::Ref<titans::Titan> Create(titans::Form form) override;
  void ReleasePopup() override;
};

}  // namespace Kelmar
