#pragma once

#include "core/singleton.h"
#include "creatures/titans/transformer.h"
#include "gridsandbox/item_object.h"

/// The grid room's transformer: the new form is placed as an item in the middle of the room, or, when that is taken,
/// on the old form's cell.
class TransferTitanController : public Singleton<TransferTitanController, titans::Transformer> {
 public:
  static void Describe(engine::Class<TransferTitanController>& c);

  ItemHandle WingedTitanModeObject;
  ItemHandle WingedCarModeObject;
  ItemHandle GunnerTitanModeObject;
  ItemHandle GunnerCarModeObject;

 private:
  float FloorHeight() const override;
  engine::Vec2 ArrivalPoint(titans::Form form, float x) const override;
  void Discard(titans::Titan& old) override;
  engine::Ref<titans::Titan> Create(titans::Form form) override;
  void ReleasePopup() override;

  /// Where the old form's placed item stood.
  engine::Vec2 vacated_;
};
